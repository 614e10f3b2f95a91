; The Windows installer: the program folder under Program Files, a folder of
; the Start menu with the two starts and the teachers' guide, and an entry in
; the list of installed programs whose uninstaller leaves nothing behind.
; tools/windows.sh makes it, with
;   VERSIONE  the program's version
;   CARTELLA  the program folder, laid out as it is installed
;   ELENCO    the uninstaller's list of files and folders to remove
;   USCITA    the installer to write
; A 64-bit installer, like the program: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define NOME "Le spartelle"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\LeSpartelle"
!define INGRANDITA "Ingrandita, per la LIM e gli schermi grandi"

Name "${NOME}"
OutFile "${USCITA}"
InstallDir "$PROGRAMFILES64\${NOME}"
InstallDirRegKey HKLM "${CHIAVE}" "InstallLocation"
BrandingText "${NOME} ${VERSIONE}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\spartelle.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia ${NOME}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di ${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "GNU GPL 3 o successiva"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${NOME} funziona solo su Windows a 64 bit." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${CARTELLA}/*"
  WriteUninstaller "$INSTDIR\Disinstalla.exe"

  CreateDirectory "$SMPROGRAMS\${NOME}"
  CreateShortcut "$SMPROGRAMS\${NOME}\${NOME}.lnk" "$INSTDIR\spartelle.exe"
  CreateShortcut "$SMPROGRAMS\${NOME}\${INGRANDITA}.lnk" "$INSTDIR\spartelle.exe" "--ingrandita"
  CreateShortcut "$SMPROGRAMS\${NOME}\Guida per gli insegnanti.lnk" "$INSTDIR\guida-insegnanti.txt"

  WriteRegStr HKLM "${CHIAVE}" "DisplayName" "${NOME}"
  WriteRegStr HKLM "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr HKLM "${CHIAVE}" "Publisher" "${NOME}"
  WriteRegStr HKLM "${CHIAVE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHIAVE}" "DisplayIcon" "$INSTDIR\spartelle.exe"
  WriteRegStr HKLM "${CHIAVE}" "UninstallString" '"$INSTDIR\Disinstalla.exe"'
  WriteRegStr HKLM "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /S'
  WriteRegDWORD HKLM "${CHIAVE}" "NoModify" 1
  WriteRegDWORD HKLM "${CHIAVE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
!include "${ELENCO}"
  Delete "$INSTDIR\Disinstalla.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${NOME}\${NOME}.lnk"
  Delete "$SMPROGRAMS\${NOME}\${INGRANDITA}.lnk"
  Delete "$SMPROGRAMS\${NOME}\Guida per gli insegnanti.lnk"
  RMDir "$SMPROGRAMS\${NOME}"

  DeleteRegKey HKLM "${CHIAVE}"
SectionEnd
