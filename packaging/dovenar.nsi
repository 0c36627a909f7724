; The Dovenar installer: both programs, their data files and the manual.
;
; The manual and the page on how the times are computed go with the programs, where users
; may not change them, since the author page and the Start menu open them: in the data
; directory that every user may write to, anyone could replace them for everyone.
;
; The programs read and write their files (settings, town list, reports) in one data
; directory, which must be writable by the people who run them. The programs go to the
; programs folder, which stays read-only for users; the data directory is the common
; application data folder with modify rights for Users (all-users install) or the user's
; local application data (per-user install, no administrator rights needed). The main
; program finds the data directory through its App Paths entry in HKLM; the shortcuts
; also start in it, which is how a per-user install (no App Paths key in HKLM) and the
; companion tool find it.
;
; makensis -DSTAGE=<folder with programs/ and data/> -DOUTFILE=<setup.exe> -DVERSION=1.10 dovenar.nsi
; Silent use: setup.exe /S [/AllUsers | /CurrentUser] [/D=C:\folder for the programs]
;             uninstall.exe /S [/AllUsers | /CurrentUser]

Unicode true
!define PRODUCT "Dovenar"
!define PUBLISHER "Dovenar software"
!define APPPATHS_KEY "SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Dovenar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dovenar"
!ifndef VERSION
  !error "VERSION is not defined (makensis -DVERSION=...)"
!endif

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Dovenar"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; A second run (update or uninstall) takes the mode of the installation it finds.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${PUBLISHER}"

VIProductVersion "${VERSION}.0.0"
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
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Dovenar"
!define MUI_FINISHPAGE_RUN_FUNCTION StartDovenar
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the manual"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION ShowManual
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!define FILE_ATTRIBUTE_REPARSE_POINT 0x400
!define MOVEFILE_REPLACE_EXISTING 1
!define OWNER_SECURITY_INFORMATION 1
!define WinLocalSystemSid 22
!define WinBuiltinAdministratorsSid 26
!define TOKEN_QUERY 8
!define TokenUser 1
; A TOKEN_USER record with its SID (at most 68 bytes) after it.
!define TOKEN_USER_BUFFER 256
!define INVALID_FILE_ATTRIBUTES -1
!define SE_FILE_OBJECT 1
; DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION: our entries, and the
; parent folder's inherited ones kept.
!define DACL_AND_INHERITED 0x20000004
; DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION: our entries alone.
!define DACL_PROTECTED 0x80000004
; While the setup writes: the system and Administrators may change the folder, Users may
; only read it (0x1200a9), none of the parent's rights inherited.
!define ADMINISTRATORS_ONLY_SDDL "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
; Users (BU) may read, write, create and delete (the "modify" rights, 0x1301bf), in the
; folder and inherited by every file and folder made in it (OICI).
!define USERS_MODIFY_SDDL "D:(A;OICI;0x1301bf;;;BU)"

Function .onInit
  ; /D= has set $INSTDIR already; the install mode would replace it by its default.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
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

; Sets $0 to 1 when path (on the stack) is a junction or a symbolic link, else 0.
!macro IS_REPARSE_POINT UN
Function ${UN}IsReparsePoint
  Exch $1
  System::Call 'kernel32::GetFileAttributesW(w r1) i .r0'
  ${If} $0 = ${INVALID_FILE_ATTRIBUTES}
    StrCpy $0 0
  ${Else}
    IntOp $0 $0 & ${FILE_ATTRIBUTE_REPARSE_POINT}
    ${If} $0 <> 0
      StrCpy $0 1
    ${EndIf}
  ${EndIf}
  Pop $1
FunctionEnd
!macroend
!insertmacro IS_REPARSE_POINT ""
!insertmacro IS_REPARSE_POINT "un."

; Sets $0 to 1 when the owner of the folder $DataDir is the Administrators group, the
; system or the user who runs this setup (an administrator), else 0: a folder that another
; user put there beforehand stays theirs to change, whatever rights the setup gives it.
Function DataDirectoryOwnerIsTrusted
  StrCpy $5 0
  System::Call 'advapi32::GetNamedSecurityInfoW(w "$DataDir", i ${SE_FILE_OBJECT}, i ${OWNER_SECURITY_INFORMATION}, *p .r1, p 0, p 0, p 0, *p .r2) i .r0'
  ${If} $0 <> 0
    StrCpy $0 0
    Return
  ${EndIf}
  System::Call 'advapi32::IsWellKnownSid(p r1, i ${WinBuiltinAdministratorsSid}) i .r3'
  System::Call 'advapi32::IsWellKnownSid(p r1, i ${WinLocalSystemSid}) i .r4'
  ${If} $3 <> 0
  ${OrIf} $4 <> 0
    StrCpy $5 1
  ${Else}
    System::Call 'kernel32::GetCurrentProcess() p .r3'
    System::Call 'advapi32::OpenProcessToken(p r3, i ${TOKEN_QUERY}, *p .r3) i .r0'
    ${If} $0 <> 0
      System::Alloc ${TOKEN_USER_BUFFER}
      Pop $4
      System::Call 'advapi32::GetTokenInformation(p r3, i ${TokenUser}, p r4, i ${TOKEN_USER_BUFFER}, *i .r0) i .r0'
      ${If} $0 <> 0
        System::Call '*$4(p .r0)'
        System::Call 'advapi32::EqualSid(p r1, p r0) i .r0'
        ${If} $0 <> 0
          StrCpy $5 1
        ${EndIf}
      ${EndIf}
      System::Free $4
      System::Call 'kernel32::CloseHandle(p r3)'
    ${EndIf}
  ${EndIf}
  System::Call 'kernel32::LocalFree(p r2)'
  StrCpy $0 $5
FunctionEnd

; Gives $DataDir the rights of the security descriptor (SDDL text) on the stack, with
; the flags below it on the stack.
Function SetDataDirectoryRights
  Exch $6
  Exch
  Exch $7
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w r6, i 1, *p .r1, p 0) i .r0'
  ${If} $0 = 0
    DetailPrint "Cannot describe the rights on $DataDir"
  ${Else}
    System::Call 'advapi32::GetSecurityDescriptorDacl(p r1, *i .r2, *p .r3, *i .r4) i .r0'
    ${If} $0 <> 0
      System::Call 'advapi32::SetNamedSecurityInfoW(w "$DataDir", i ${SE_FILE_OBJECT}, i r7, p 0, p 0, p r3, p 0) i .r0'
      ${If} $0 <> 0
        DetailPrint "Cannot set the rights on $DataDir (error $0)"
      ${EndIf}
    ${EndIf}
    System::Call 'kernel32::LocalFree(p r1)'
  ${EndIf}
  Pop $7
  Pop $6
FunctionEnd

; Refuses a data directory that holds a link (a junction or a symbolic link): the setup
; writes there as an administrator and may not follow it, and removing a link is not
; safe everywhere (Wine removes what a link points to).
Function RefuseLinksInDataDirectory
  FindFirst $R0 $R1 "$DataDir\*"
  ${DoWhile} $R1 != ""
    ${If} $R1 != "."
    ${AndIf} $R1 != ".."
      System::Call 'kernel32::GetFileAttributesW(w "$DataDir\$R1") i .r0'
      ${If} $0 <> ${INVALID_FILE_ATTRIBUTES}
        IntOp $1 $0 & ${FILE_ATTRIBUTE_REPARSE_POINT}
        ${If} $1 <> 0
          FindClose $R0
          MessageBox MB_OK|MB_ICONSTOP "$DataDir holds a link ($R1) to another place; remove it and run the setup again." /SD IDOK
          SetErrorLevel 2
          Quit
        ${EndIf}
      ${EndIf}
    ${EndIf}
    FindNext $R0 $R1
  ${Loop}
  FindClose $R0
FunctionEnd

; Readies the data directory of an all-users install. The installer runs as an
; administrator and the common application data folder lets users make folders of their
; own, so whatever a user put there beforehand could carry the installer's files and
; rights elsewhere: a folder that is a link, that another user owns or that holds links
; is refused; and while the setup writes, only administrators may change it.
Function PrepareSharedDataDirectory
  Push $DataDir
  Call IsReparsePoint
  ${If} $0 = 1
    MessageBox MB_OK|MB_ICONSTOP "$DataDir is a link to another folder; remove it and run the setup again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  CreateDirectory "$DataDir"
  Call DataDirectoryOwnerIsTrusted
  ${If} $0 <> 1
    MessageBox MB_OK|MB_ICONSTOP "$DataDir was made by another user (its owner is not an administrator); remove it and run the setup again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  Call RefuseLinksInDataDirectory
  Push ${DACL_PROTECTED}
  Push "${ADMINISTRATORS_ONLY_SDDL}"
  Call SetDataDirectoryRights
  ; Again: a link made before the rights took hold.
  Call RefuseLinksInDataDirectory
FunctionEnd

; Once the setup's files are in place: Users may change the data directory.
Function OpenSharedDataDirectory
  Push ${DACL_AND_INHERITED}
  Push "${USERS_MODIFY_SDDL}"
  Call SetDataDirectoryRights
FunctionEnd

; Puts a file of the setup's own at NAME in the data directory without opening what lies
; there: the file is made under a new name (created exclusively) and renamed over NAME,
; which replaces a link or a hard link at NAME itself, never what it points to. $1 is the
; file when SOURCE is "" (an empty file, to be deleted), else SOURCE's copy.
!macro PUT_DATA_FILE NAME SOURCE
  System::Call 'kernel32::GetTempFileNameW(w "$DataDir", w "~dv", i 0, w .r1) i .r0'
  ${If} $0 = 0
    Abort "Cannot make a new file in $DataDir."
  ${EndIf}
  !if "${SOURCE}" != ""
    File "/oname=$1" "${SOURCE}"
  !endif
  System::Call 'kernel32::MoveFileExW(w r1, w "$DataDir\${NAME}", i ${MOVEFILE_REPLACE_EXISTING}) i .r0'
  ${If} $0 = 0
    System::Call 'kernel32::DeleteFileW(w r1) i .r0'
    Abort "Cannot write $DataDir\${NAME}."
  ${EndIf}
!macroend

; Removes NAME from the data directory: first replaced by an empty file of our own (see
; PUT_DATA_FILE), so that a link there is removed, not what it points to.
!macro REMOVE_DATA_FILE NAME
  ${If} ${FileExists} "$DataDir\${NAME}"
    !insertmacro PUT_DATA_FILE "${NAME}" ""
    System::Call 'kernel32::DeleteFileW(w "$DataDir\${NAME}") i .r0'
  ${EndIf}
!macroend

; Starts a program from the finish page. An all-users setup runs with administrator
; rights, which a program started from it would inherit: there the shell starts it, as
; the user who is logged on.
Function OpenAsUser
  Exch $1
  ${If} $MultiUser.InstallMode == "AllUsers"
    Exec '"$WINDIR\explorer.exe" "$1"'
  ${Else}
    SetOutPath "$DataDir"
    ExecShell "" "$1"
  ${EndIf}
  Pop $1
FunctionEnd

Function StartDovenar
  Push "$INSTDIR\dovenar.exe"
  Call OpenAsUser
FunctionEnd

; The manual in the user's default browser: the shell opens the document by its full
; path with the program registered for web pages (explorer.exe, which starts programs
; as the user, shows a document's folder on some systems instead of opening it). The
; document lies in the programs folder, which only administrators may change.
Function ShowManual
  SetOutPath "$INSTDIR"
  ExecShell "open" "$INSTDIR\manual.html"
FunctionEnd

Section "Dovenar" SecMain
  SectionIn RO
  !insertmacro SET_DATA_DIR

  ; First, before anything is written, so that every file inherits the rights and no
  ; user can change the folder while the setup writes.
  ${If} $MultiUser.InstallMode == "AllUsers"
    Call PrepareSharedDataDirectory
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${STAGE}\programs\dovenar.exe"
  File "${STAGE}\programs\varkel.exe"
  File "${STAGE}\data\manual.html"
  File "${STAGE}\data\prayer-times.html"
  File "${STAGE}\data\recitations.txt"
  SetOutPath "$INSTDIR\lang"
  File "${STAGE}\lang\*.mo"
  File "${STAGE}\lang\*.html"

  SetOutPath "$DataDir"
  !insertmacro PUT_DATA_FILE panim.dat "${STAGE}\data\panim.dat"
  ; Where an earlier version put the pages: no longer read, so not left for anyone to change.
  !insertmacro REMOVE_DATA_FILE manual.html
  !insertmacro REMOVE_DATA_FILE prayer-times.html
  ; The town list is the user's to extend: an update keeps the towns already added (a
  ; file is only created where nothing is, so a link there is not followed either).
  SetOverwrite off
  File "${STAGE}\data\ptdata.txt"
  SetOverwrite on
  ${If} $MultiUser.InstallMode == "AllUsers"
    Call OpenSharedDataDirectory
  ${EndIf}

  ${If} $MultiUser.InstallMode == "AllUsers"
    WriteRegStr HKLM "${APPPATHS_KEY}" "" "$INSTDIR\dovenar.exe"
    WriteRegStr HKLM "${APPPATHS_KEY}" "Path" "$DataDir"
  ${EndIf}

  ; The shortcuts start in the data directory (the current folder of the programs).
  CreateDirectory "$SMPROGRAMS\Dovenar"
  SetOutPath "$DataDir"
  CreateShortcut "$SMPROGRAMS\Dovenar\Dovenar.lnk" "$INSTDIR\dovenar.exe" "" "$INSTDIR\dovenar.exe" 0
  CreateShortcut "$SMPROGRAMS\Dovenar\Varkel.lnk" "$INSTDIR\varkel.exe" "" "$INSTDIR\varkel.exe" 0
  CreateShortcut "$SMPROGRAMS\Dovenar\Dovenar manual.lnk" "$INSTDIR\manual.html"
  CreateShortcut "$SMPROGRAMS\Dovenar\Uninstall Dovenar.lnk" "$INSTDIR\uninstall.exe" "/$MultiUser.InstallMode"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  SectionGetSize ${SecMain} $0
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dovenar.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DataDirectory" "$DataDir"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files this setup put there are removed, by name; the user's files stay.
Section "un.Dovenar" UnSecMain
  SectionIn RO
  ReadRegStr $DataDir SHCTX "${UNINSTALL_KEY}" "DataDirectory"
  ${If} $DataDir == ""
    !insertmacro SET_DATA_DIR
  ${EndIf}
  Delete "$INSTDIR\dovenar.exe"
  Delete "$INSTDIR\varkel.exe"
  Delete "$INSTDIR\manual.html"
  Delete "$INSTDIR\prayer-times.html"
  Delete "$INSTDIR\recitations.txt"
  Delete "$INSTDIR\lang\*.mo"
  Delete "$INSTDIR\lang\*.html"
  RMDir "$INSTDIR\lang"

  Push $DataDir
  Call un.IsReparsePoint
  ${If} $0 = 1
    StrCpy $DataDir ""  ; a link put there since: its target is not ours
  ${Else}
    Delete "$DataDir\panim.dat"
    Delete "$DataDir\manual.html"
    Delete "$DataDir\prayer-times.html"
  ${EndIf}

  Delete "$SMPROGRAMS\Dovenar\Dovenar.lnk"
  Delete "$SMPROGRAMS\Dovenar\Varkel.lnk"
  Delete "$SMPROGRAMS\Dovenar\Dovenar manual.lnk"
  Delete "$SMPROGRAMS\Dovenar\Uninstall Dovenar.lnk"
  RMDir "$SMPROGRAMS\Dovenar"
  ${If} $MultiUser.InstallMode == "AllUsers"
    DeleteRegKey HKLM "${APPPATHS_KEY}"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

; Off unless ticked: the settings, the towns the user added and the reports stay.
Section /o "un.Remove my files too" UnSecUserFiles
  ${If} $DataDir != ""
    ; With the temporary files a write cut short may leave ("~XXXXXXXX.tmp", or
    ; "NAME.tmp" of earlier versions) and the town list's lock file.
    Delete "$DataDir\varkel.cfg"
    Delete "$DataDir\varkel.cfg.tmp"
    Delete "$DataDir\ptdata.txt"
    Delete "$DataDir\ptdata.txt.tmp"
    Delete "$DataDir\ptdata.txt.lock"
    Delete "$DataDir\VivadezAvizu.txt"
    Delete "$DataDir\VivadezAvizu.txt.tmp"
    Delete "$DataDir\ptimes.dat"
    Delete "$DataDir\ptimes.dat.tmp"
    Delete "$DataDir\varkel-place.txt"
    Delete "$DataDir\varkel-place.txt.tmp"
    Delete "$DataDir\~????????.tmp"
    RMDir "$DataDir"
  ${EndIf}
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecMain} "The programs, their shortcuts and the files that came with them."
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecUserFiles} "Also your settings (varkel.cfg, varkel-place.txt), your town list (ptdata.txt) and the reports (VivadezAvizu.txt, ptimes.dat)."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
