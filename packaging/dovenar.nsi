; The Dovenar installer: both programs, their data files and the manual.
;
; The programs read and write their files (settings, town list, reports) in one data
; directory, which must be writable by the people who run them. The programs go to the
; programs folder; the data directory is the common application data folder with modify
; rights for Users (all-users install) or the user's local application data (per-user
; install, no administrator rights needed). The main program finds the data directory
; through its App Paths entry; the shortcuts also start in it, which is how a per-user
; install (no App Paths key in HKLM) and the companion tool find it.
;
; makensis -DSTAGE=<folder with programs/ and data/> -DOUTFILE=<setup.exe> dovenar.nsi

Unicode true
!define PRODUCT "Dovenar"
!define VERSION "1.10"
!define PUBLISHER "Dovenar software"
!define APPPATHS_KEY "SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Dovenar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dovenar"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Dovenar"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${PUBLISHER}"

VIProductVersion "1.10.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

Var DataDir

!define MUI_ABORTWARNING
!define MUI_ICON "${STAGE}\dovenar.ico"
!define MUI_UNICON "${STAGE}\dovenar.ico"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\dovenar.exe"
!define MUI_FINISHPAGE_SHOWREADME "$DataDir\manual.html"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The data directory of the chosen install mode (SetShellVarContext is set by MultiUser).
!macro SET_DATA_DIR
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $DataDir "$APPDATA\Dovenar"
  ${Else}
    StrCpy $DataDir "$LOCALAPPDATA\Dovenar"
  ${EndIf}
!macroend

Section "Dovenar" SecMain
  SectionIn RO
  !insertmacro SET_DATA_DIR

  SetOutPath "$INSTDIR"
  File "${STAGE}\programs\dovenar.exe"
  File "${STAGE}\programs\varkel.exe"

  SetOutPath "$DataDir"
  File "${STAGE}\data\panim.dat"
  File /nonfatal "${STAGE}\data\*.html"
  ; The town list is the user's to extend: an update keeps the towns already added.
  SetOverwrite off
  File "${STAGE}\data\ptdata.txt"
  SetOverwrite on
  ${If} $MultiUser.InstallMode == "AllUsers"
    ; Users (S-1-5-32-545) may change the files here; the programs folder stays read-only.
    nsExec::Exec 'icacls "$DataDir" /grant *S-1-5-32-545:(OI)(CI)M /T'
    Pop $0
    WriteRegStr HKLM "${APPPATHS_KEY}" "" "$INSTDIR\dovenar.exe"
    WriteRegStr HKLM "${APPPATHS_KEY}" "Path" "$DataDir"
  ${EndIf}

  CreateDirectory "$SMPROGRAMS\Dovenar"
  SetOutPath "$DataDir"
  CreateShortcut "$SMPROGRAMS\Dovenar\Dovenar.lnk" "$INSTDIR\dovenar.exe" "" "$INSTDIR\dovenar.exe" 0
  CreateShortcut "$SMPROGRAMS\Dovenar\Varkel.lnk" "$INSTDIR\varkel.exe" "" "$INSTDIR\varkel.exe" 0
  CreateShortcut "$SMPROGRAMS\Dovenar\Dovenar manual.lnk" "$DataDir\manual.html"
  CreateShortcut "$SMPROGRAMS\Dovenar\Uninstall Dovenar.lnk" "$INSTDIR\uninstall.exe"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dovenar.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DataDirectory" "$DataDir"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "un.Dovenar" UnSecMain
  SectionIn RO
  ReadRegStr $DataDir SHCTX "${UNINSTALL_KEY}" "DataDirectory"
  Delete "$INSTDIR\dovenar.exe"
  Delete "$INSTDIR\varkel.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $DataDir != ""
    Delete "$DataDir\panim.dat"
    Delete "$DataDir\*.html"
  ${EndIf}
  RMDir /r "$SMPROGRAMS\Dovenar"
  ${If} $MultiUser.InstallMode == "AllUsers"
    DeleteRegKey HKLM "${APPPATHS_KEY}"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

; Off unless ticked: the settings, the towns the user added and the reports stay.
Section /o "un.Remove my settings, town list and reports" UnSecUserFiles
  ${If} $DataDir != ""
    Delete "$DataDir\varkel.cfg"
    Delete "$DataDir\ptdata.txt"
    Delete "$DataDir\VivadezAvizu.txt"
    Delete "$DataDir\ptimes.dat"
    RMDir "$DataDir"
  ${EndIf}
SectionEnd
