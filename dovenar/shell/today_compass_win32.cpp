#include "dovenar/shell/today_compass_win32.h"

#include "dovenar/resources/resource.h"
#include "dovenar/shell/qiblah_panel.h"
#include "engine/qiblah.h"
#include "engine/sun_direction.h"

static const COLORREF kRingColour = RGB(96, 96, 96);
static const COLORREF kNorthColour = RGB(176, 0, 0);
static const COLORREF kLetterColour = RGB(48, 48, 48);
static const COLORREF kNeedleColour = RGB(0, 100, 40);
static const COLORREF kSunColour = RGB(230, 150, 0);
static const COLORREF kSunEdgeColour = RGB(150, 90, 0);
static const COLORREF kSunBelowColour = RGB(128, 128, 128);
static const int kLetterHalfBox = 8;   // pixels around a letter's centre
static const wchar_t* const kLetters[4] = {L"N", L"E", L"S", L"W"};

// What the rose shows now: the place (none when the settings were refused), the sun's
// azimuth and whether it is up.
static bool ShownPlace;
static double ShownLatitude, ShownLongitude;
static double ShownSunAzimuth = -1000.0;
static bool ShownSunUp;
static bool HaveSun;

static void ShowWideText(HWND page, int id, const char* utf8)
{
    wchar_t text[64], shown[64];
    if (MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text, 64) == 0) text[0] = L'\0';
    GetDlgItemTextW(page, id, shown, 64);
    if (lstrcmpW(shown, text) != 0) SetDlgItemTextW(page, id, text);
}

void ShowQiblah(HWND page, const TodayTexts& today)
{
    bool samePlace = ShownPlace == today.hasPlace &&
                     (!today.hasPlace || (ShownLatitude == today.latitude && ShownLongitude == today.longitude));
    ShownPlace = today.hasPlace;
    ShownLatitude = today.latitude;
    ShownLongitude = today.longitude;
    if (!today.hasPlace) {
        ShowWideText(page, IDC_TODAY_QIBLAH, "");
        ShowWideText(page, IDC_TODAY_MECCA, "");
        if (!samePlace) InvalidateRect(GetDlgItem(page, IDC_TODAY_COMPASS), NULL, TRUE);
        HaveSun = false;
        return;
    }
    QiblahTexts texts;
    BuildQiblahTexts(today.latitude, today.longitude, &texts);
    ShowWideText(page, IDC_TODAY_QIBLAH, texts.direction);
    ShowWideText(page, IDC_TODAY_MECCA, texts.distance);

    SunDirection sun;
    SunDirectionAt(today.now, today.latitude, today.longitude, &sun);
    bool up = sun.altitudeDegrees > 0.0;
    if (samePlace && HaveSun && up == ShownSunUp && !SunMarkMoved(ShownSunAzimuth, sun.azimuthDegrees)) return;
    HaveSun = true;
    ShownSunAzimuth = sun.azimuthDegrees;
    ShownSunUp = up;
    InvalidateRect(GetDlgItem(page, IDC_TODAY_COMPASS), NULL, TRUE);
}

static void DrawLine(HDC dc, RosePoint from, RosePoint to)
{
    MoveToEx(dc, from.x, from.y, NULL);
    LineTo(dc, to.x, to.y);
}

static void DrawDisc(HDC dc, RosePoint centre, int radius)
{
    Ellipse(dc, centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
}

static void DrawRose(HWND page, HDC dc, const RECT& box)
{
    QiblahOfPlace qiblah = {};
    if (ShownPlace) ComputeQiblah(ShownLatitude, ShownLongitude, &qiblah);
    CompassRose rose;
    LayOutCompassRose(box.right - box.left, box.bottom - box.top, qiblah.bearingDegrees, ShownSunAzimuth,
                      ShownSunUp, &rose);
    SetViewportOrgEx(dc, box.left, box.top, NULL);

    HPEN ringPen = CreatePen(PS_SOLID, 1, kRingColour);
    HGDIOBJ oldPen = SelectObject(dc, ringPen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    DrawDisc(dc, rose.centre, rose.radius);
    for (int i = 0; i < kRoseTicks; ++i) DrawLine(dc, rose.tickInner[i], rose.tickOuter[i]);

    HGDIOBJ oldFont = SelectObject(dc, (HFONT)SendMessageW(page, WM_GETFONT, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < 4; ++i) {
        RECT cell = {rose.letters[i].x - kLetterHalfBox, rose.letters[i].y - kLetterHalfBox,
                     rose.letters[i].x + kLetterHalfBox, rose.letters[i].y + kLetterHalfBox};
        SetTextColor(dc, i == 0 ? kNorthColour : kLetterColour);
        DrawTextW(dc, kLetters[i], 1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }

    // The sun under the needle, so that the needle stays whole where they meet.
    if (HaveSun) {
        HPEN sunPen = CreatePen(PS_SOLID, 1, rose.sunUp ? kSunEdgeColour : kSunBelowColour);
        HBRUSH sunBrush = CreateSolidBrush(kSunColour);
        SelectObject(dc, sunPen);
        SelectObject(dc, rose.sunUp ? (HGDIOBJ)sunBrush : GetStockObject(NULL_BRUSH));
        DrawDisc(dc, rose.sun, rose.sunRadius);
        SelectObject(dc, ringPen);
        DeleteObject(sunBrush);
        DeleteObject(sunPen);
    }

    if (!ShownPlace) {   // no place, no needle: only the ring and its letters
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(ringPen);
        SetViewportOrgEx(dc, 0, 0, NULL);
        return;
    }
    HPEN needlePen = CreatePen(PS_SOLID, 1, kNeedleColour);
    HBRUSH needleBrush = CreateSolidBrush(kNeedleColour);
    SelectObject(dc, needlePen);
    SelectObject(dc, needleBrush);
    POINT needle[kNeedlePoints];
    for (int i = 0; i < kNeedlePoints; ++i) {
        needle[i].x = rose.needle[i].x;
        needle[i].y = rose.needle[i].y;
    }
    Polygon(dc, needle, kNeedlePoints);

    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(needleBrush);
    DeleteObject(needlePen);
    DeleteObject(ringPen);
    SetViewportOrgEx(dc, 0, 0, NULL);
}

LRESULT OnDrawCompass(HWND page, WPARAM, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = (const DRAWITEMSTRUCT*)lParam;
    if (item->CtlID != IDC_TODAY_COMPASS) return FALSE;
    HDC dc = item->hDC;
    RECT box = item->rcItem;
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    DrawRose(page, dc, box);
    return TRUE;
}
