; The Zunt installer, for the current user and without administrator rights.
; makensis builds it from the staged files, with these defines:
;   TARGET       x86-unicode (the 32-bit installer) or amd64-unicode
;   VERSION      the four-part file version, e.g. 1.0.0.1
;   STAGE        the folder holding zunt.exe, zunt-edit.exe, README.txt,
;                LICENSE.txt and levels\level1.lvl ... level<LEVEL_COUNT>.lvl
;   LEVEL_COUNT  the number of shipped levels
;   ICON         the program's icon
;   OUTFILE      the installer to write
;   HOMEPAGE     the project's home page; empty names none
;
; The programs go to %LOCALAPPDATA%\Programs\Zunt and the shipped levels to
; share\zunt\levels below it, where the game looks for the levels it came
; with. The game keeps its progress in its per-user game folder, so the
; uninstaller removes what it installed and never a player's progress.

Target ${TARGET}
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zunt"
!define PUBLISHER "The Zunt developers"

Name "Zunt"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zunt"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "Zunt"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Zunt installer"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zunt.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Zunt"
  SetOutPath "$INSTDIR"
  File "${STAGE}\zunt.exe"
  File "${STAGE}\zunt-edit.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  SetOutPath "$INSTDIR\share\zunt\levels"
  File "${STAGE}\levels\level*.lvl"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The links start in the installation folder, which holds no levels
  ; folder of its own: the game then plays in the per-user game folder.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Zunt.lnk" "$INSTDIR\zunt.exe" "" "$INSTDIR\zunt.exe" 0
  CreateShortcut "$SMPROGRAMS\Zunt Level Editor.lnk" "$INSTDIR\zunt-edit.exe" "" \
                 "$INSTDIR\zunt-edit.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zunt"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zunt.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  !if "${HOMEPAGE}" != ""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  !endif
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes only what the installer put in place, then the folders it made if
; they are empty.
Section "Uninstall"
  Delete "$INSTDIR\zunt.exe"
  Delete "$INSTDIR\zunt-edit.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  StrCpy $0 1
  levels:
    IntCmp $0 ${LEVEL_COUNT} 0 0 levels_done
    Delete "$INSTDIR\share\zunt\levels\level$0.lvl"
    IntOp $0 $0 + 1
    Goto levels
  levels_done:
  RMDir "$INSTDIR\share\zunt\levels"
  RMDir "$INSTDIR\share\zunt"
  RMDir "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Zunt.lnk"
  Delete "$SMPROGRAMS\Zunt Level Editor.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
