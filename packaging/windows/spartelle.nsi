; The Windows installer: the program folder, a folder of the Start menu with
; the two starts and the teachers' guide, and an entry in the list of
; installed programs whose uninstaller leaves nothing behind. For all users
; (under Program Files) when run with administrator rights, for the current
; user alone (in the user's own programs folder, with the user's own Start
; menu and entry) without them. tools/windows.sh makes it, with
;   VERSIONE  the program's version
;   CARTELLA  the program folder, laid out as it is installed
;   ELENCO    the uninstaller's list of files and folders to remove
;   KB        the program folder's size in KiB, for the list of programs
;   ICONA     the program's icon
;   USCITA    the installer to write
;
; Switches, for a silent install (/S):
;   /AllUsers     for every user (needs administrator rights; the default
;                 for an administrator)
;   /CurrentUser  for the user who runs it (the default without rights)
;   /D=folder     another folder (last on the line)
; Exit codes: 0 done; 1 cancelled; 2 stopped (a file could not be written);
; 4 the program is open and could not be closed; 3010 (uninstaller) done,
; but files in use are removed when the computer next starts.
;
; A 64-bit installer, like the program: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
; A file the installer cannot write stops it, with the choice to try again
; or give up: never a skipped file and a report of success.
AllowSkipFiles off

!define NOME "Le spartelle"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\LeSpartelle"
!define INGRANDITA "Ingrandita, per la LIM e gli schermi grandi"
; The mutex the program holds while it runs.
!define SEGNO "Global\LeSpartelleAperto"
!define APERTO_NON_CHIUSO 4
!define DA_RIAVVIARE 3010

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHIAVE}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHIAVE}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Per installare ${NOME} per tutti gli utenti servono i diritti di amministratore."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Per chi installare ${NOME}?"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Per tutti gli utenti di questo computer"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Solo per me"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "${NOME}"
OutFile "${USCITA}"
BrandingText "${NOME} ${VERSIONE}"
; Italian's «Visualizza dettagli» is wider than the button NSIS draws, and
; shows cut at both ends: a word that fits.
DetailsButtonText "&Dettagli"
!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"

!define MUI_ABORTWARNING
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\spartelle.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia ${NOME}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
; The uninstaller's last page speaks of removing, not of installing.
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Disinstallazione completata"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${NOME} è stato tolto dal computer."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Disinstallazione interrotta"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${NOME} non è stato tolto del tutto."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"
; The line above the progress bar once done, which NSIS shares between
; installer and uninstaller: a word true of both.
LangString ^Completed ${LANG_ITALIAN} "Completato"

VIProductVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di ${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "GNU GPL 3 o successiva"

; The uninstaller the user starts hands over to a copy of itself in a
; folder of the temporary folder, which cannot remove itself while it runs:
; a hidden command removes it and its folder once it has ended. Run in
; place (with «_?=») there is no such copy, and nothing to remove.
Function un.TogliCopia
  ${GetFileName} "$EXEDIR" $0
  StrCpy $1 "$0" 4
  ${If} $1 == "~nsu"
  ${AndIf} "$EXEDIR" == "$TEMP\$0"
    ; Not from within the folder it removes.
    SetOutPath "$TEMP"
    ExecShell "open" "$SYSDIR\cmd.exe" \
      '/c ping -n 3 127.0.0.1 >nul & del /q "$EXEPATH" & rmdir "$EXEDIR"' SW_HIDE
  ${EndIf}
FunctionEnd

Function un.onUninstSuccess
  Call un.TogliCopia
FunctionEnd

Function un.onUninstFailed
  Call un.TogliCopia
FunctionEnd

; Waits until no copy of the program is open. Interactive, it asks to close
; it and try again; silent, it closes it (the program keeps nothing that a
; forced end could lose), asking again every two seconds, since on a busy
; PC one request may come before the program can take it, and waits up to
; twenty seconds, then gives up with its own exit code.
!macro CHIUDI_APERTO UN
Function ${UN}ChiudiAperto
  Push $0
  Push $1
  Push $2
  StrCpy $1 0
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${SEGNO}") p .r0'
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      IntOp $2 $1 % 4
      ${If} $2 = 0
        nsExec::Exec '"$SYSDIR\taskkill.exe" /F /IM spartelle.exe'
        Pop $0
      ${EndIf}
      IntOp $1 $1 + 1
      ${If} $1 > 40
        SetErrorLevel ${APERTO_NON_CHIUSO}
        !if "${UN}" == "un."
          Call un.TogliCopia
        !endif
        Quit
      ${EndIf}
      Sleep 500
    ${Else}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${NOME} è aperto. Chiudi il programma, poi premi «Riprova»." IDRETRY riprova
      SetErrorLevel ${APERTO_NON_CHIUSO}
      !if "${UN}" == "un."
        Call un.TogliCopia
      !endif
      Quit
      riprova:
    ${EndIf}
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro CHIUDI_APERTO ""

; A folder the uninstaller made: removed if empty. Once a file in it could
; only be marked for removal at the next start, the folder is marked too;
; a folder that still holds a teacher's own files is never marked, and is
; left.
!macro TOGLI_CARTELLA CARTELLA
  ${If} ${RebootFlag}
    RMDir /REBOOTOK "${CARTELLA}"
  ${Else}
    RMDir "${CARTELLA}"
  ${EndIf}
!macroend
!insertmacro CHIUDI_APERTO "un."

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${NOME} funziona solo su Windows a 64 bit." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
  Call ChiudiAperto
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  Call un.ChiudiAperto
FunctionEnd

Section
  ; Once more: the program may have been started while the pages showed.
  Call ChiudiAperto
  SetOutPath "$INSTDIR"
  File /r "${CARTELLA}/*"
  WriteUninstaller "$INSTDIR\Disinstalla.exe"

  CreateDirectory "$SMPROGRAMS\${NOME}"
  CreateShortcut "$SMPROGRAMS\${NOME}\${NOME}.lnk" "$INSTDIR\spartelle.exe" "" "$INSTDIR\spartelle.exe" 0
  CreateShortcut "$SMPROGRAMS\${NOME}\${INGRANDITA}.lnk" "$INSTDIR\spartelle.exe" "--ingrandita" \
    "$INSTDIR\spartelle.exe" 0
  CreateShortcut "$SMPROGRAMS\${NOME}\Guida per gli insegnanti.lnk" "$INSTDIR\guida-insegnanti.txt"

  ; SHCTX: the machine's list for all users, the user's own otherwise.
  WriteRegStr SHCTX "${CHIAVE}" "DisplayName" "${NOME}"
  WriteRegStr SHCTX "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr SHCTX "${CHIAVE}" "Publisher" "${NOME}"
  WriteRegStr SHCTX "${CHIAVE}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHIAVE}" "DisplayIcon" "$INSTDIR\spartelle.exe,0"
  WriteRegStr SHCTX "${CHIAVE}" "UninstallString" '"$INSTDIR\Disinstalla.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHIAVE}" "EstimatedSize" ${KB}
  WriteRegDWORD SHCTX "${CHIAVE}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHIAVE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.ChiudiAperto
  ; A file still in use (another program holding it) is removed when the
  ; computer next starts, and the uninstaller says so.
!include "${ELENCO}"
  ; Not in use: the system runs a copy of the uninstaller from the
  ; temporary folder. (Run in place, with «_?=», it is left to the caller.)
  Delete "$INSTDIR\Disinstalla.exe"
  !insertmacro TOGLI_CARTELLA "$INSTDIR"

  Delete "$SMPROGRAMS\${NOME}\${NOME}.lnk"
  Delete "$SMPROGRAMS\${NOME}\${INGRANDITA}.lnk"
  Delete "$SMPROGRAMS\${NOME}\Guida per gli insegnanti.lnk"
  RMDir "$SMPROGRAMS\${NOME}"

  DeleteRegKey SHCTX "${CHIAVE}"

  ${If} ${RebootFlag}
    DetailPrint "Alcuni file erano in uso: saranno tolti al prossimo avvio del computer."
    MessageBox MB_OK|MB_ICONEXCLAMATION \
      "Alcuni file di ${NOME} erano in uso e non è stato possibile toglierli: saranno tolti al prossimo avvio del computer." \
      /SD IDOK
    SetErrorLevel ${DA_RIAVVIARE}
    SetRebootFlag false
  ${EndIf}
SectionEnd
