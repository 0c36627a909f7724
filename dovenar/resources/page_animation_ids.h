// Control identifiers of the praying animation page (IDD_PT_ANIMATION).
#ifndef DOVENAR_RESOURCES_PAGE_ANIMATION_IDS_H
#define DOVENAR_RESOURCES_PAGE_ANIMATION_IDS_H

#define IDC_ANIMATION_PRAYERS 300     // drop-down list of the prayers
#define IDC_ANIMATION_STRIP 301       // owner-drawn: the picture strip
#define IDC_ANIMATION_RECITATION 302  // transliterated texts (and the article)
#define IDC_ANIMATION_ARABIC 312      // the texts in Arabic script, right to left
#define IDC_ANIMATION_MEANING 303     // their meaning in the user's language
#define IDC_ANIMATION_RESTART 304     // "Re / Start"
#define IDC_ANIMATION_PAUSE 305       // "Pause" / "Resume"
#define IDC_ANIMATION_DELAY 306       // step delay, milliseconds
#define IDC_ANIMATION_APPLY_DELAY 307 // "Apply delay time"
#define IDC_ANIMATION_SPEED 308       // drop-down list: Slow, Normal, Fast
#define IDC_ANIMATION_STEP_BY_STEP 309 // check box: stop at each new text
#define IDC_ANIMATION_BACK 310        // "< Back": the text before
#define IDC_ANIMATION_NEXT 311        // "Next >": on to the next text

#endif
