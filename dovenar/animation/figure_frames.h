// Which record of the animation data file shows the praying figure in posture frame k.
// The step machine numbers the figure's postures 0..24 and 34..43; five of them show the
// same picture as another (standing before the bow as standing, kneeling on the way
// down to the first prostration as kneeling, the head half turned in the greetings and
// sitting before the supplication as sitting), so their records carry posture pictures
// beside the figure instead. Header only: the art generator reads it too.
#pragma once

// Posture frame k (0..43) -> record of the data file that draws the figure in it.
inline int FigureFrameRecord(int k)
{
    switch (k) {
    case 5: return 0;    // standing, about to bow
    case 11: return 4;   // kneeling upright, on the way to the first prostration
    case 34: return 10;  // sitting, turning to the left
    case 36: return 10;  // sitting, turning to the right (or back)
    case 38: return 10;  // sitting, before the hands rise
    default: return k;
    }
}

// Whether record k draws a posture picture (a card) rather than the figure.
inline bool IsCardRecord(int k)
{
    return (k >= 25 && k <= 33) || (k != FigureFrameRecord(k) && k >= 0 && k <= 43);
}
