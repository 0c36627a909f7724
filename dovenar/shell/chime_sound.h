// The reminder's chime: two soft bell strokes, a high one and a lower one a major third
// below, each a few harmonic partials that fade away. Synthesised, so that nothing of
// anyone's recording is in the program, and made when it is first played instead of being
// stored in it. A WAV file image: 16-bit mono PCM at 16 kHz, little-endian, 1.4 seconds.
#pragma once

static const int kChimeSampleRate = 16000;       // samples a second
static const int kChimeSamples = 22400;          // 1.4 seconds
static const int kChimeHeaderBytes = 44;         // RIFF, "fmt " and "data" chunk headers
static const int kChimeWaveBytes = kChimeHeaderBytes + 2 * kChimeSamples;

// Writes the chime's whole WAV file image, kChimeWaveBytes bytes, into wave.
void MakeChimeWave(unsigned char wave[kChimeWaveBytes]);
