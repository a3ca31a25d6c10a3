; SPDX-FileCopyrightText: 2026 The authors of Группы слов
; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the program for 64-bit Windows, made by tools/windows.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=... -DFOLDER=... -DOUTFILE=... -DSIZE_KB=...
;            -DINSTALL_FILES=... -DUNINSTALL_FILES=... -DICON=... -DLICENCE=... installer.nsi
; Installs the program folder into Program Files, with shortcuts in the Start
; menu and on the desktop for every user, and an entry in "Apps and
; features"; /S installs (and uninstalls) silently. The uninstaller removes
; exactly what was installed. One installation a machine: installing into
; another folder removes the one installed before. Neither changes anything
; while a copy of the program runs, nor installs into a folder that holds
; files of others; silently they end with an exit code of their own:
;   3  a copy of the program is running (with pages: the pupil chose
;      "Отмена" when asked to close it)
;   4  the folder named with /D= holds files that are not the program's
;   5  the installation in another folder could not be removed
; besides NSIS's own: 0 done, 1 cancelled on a page, 2 stopped by an error.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; A file that cannot be written stops the installation: never a mix of versions.
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define TITLE "Группы слов"
!define PUBLISHER "Группы слов"
!define COPYRIGHT "© 2026 Авторы программы «${TITLE}»"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\word-groups"
; Every running copy of the program holds it (app/OneCopyWindows.cpp).
!define RUNNING_MUTEX "Global\WordGroupsRunning"
!define EXIT_RUNNING 3
!define EXIT_FOLDER_NOT_OURS 4
!define EXIT_OLD_NOT_REMOVED 5

; The pages name the program in quotes: "Перед установкой «Группы слов»".
Name "«${TITLE}»"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${TITLE}"
; A reinstall goes where the program is installed.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${TITLE}»"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "Запустить" on the finish page: the installer runs as administrator, and
; so would the program it started; the shortcuts start it as the pupil.
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE FolderChosen
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; A copy of the program running, of any user in any session: with pages the
; pupil is asked to close it, and may try again; silently, or when the pupil
; gives up, nothing is changed and the exit code says why. The mutex may
; exist with no right to open it: that too is a running copy.
!macro REFUSE_WHILE_RUNNING un what
Function ${un}RefuseWhileRunning
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
        Pop $1
        ${If} $0 P<> 0
            System::Call 'kernel32::CloseHandle(p r0)'
        ${ElseIf} $1 <> 5
            Return
        ${EndIf}
        ${If} ${Silent}
            SetErrorLevel ${EXIT_RUNNING}
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Программа «${TITLE}» сейчас запущена. Закройте её и нажмите «Повторить»$\nили нажмите «Отмена», чтобы прервать ${what}." IDRETRY again
        SetErrorLevel ${EXIT_RUNNING}
        Quit
        again:
    ${Loop}
FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING "" "установку"
!insertmacro REFUSE_WHILE_RUNNING "un." "удаление"

; Pushes 1 when the program may be installed into $INSTDIR: a folder that is
; missing or empty, or the one the program is installed in.
Function FolderIsOurs
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 == $INSTDIR
        Push 1
        Return
    ${EndIf}
    StrCpy $2 1
    FindFirst $0 $1 "$INSTDIR\*"
    ${DoWhile} $1 != ""
        ${If} $1 != "."
        ${AndIf} $1 != ".."
            StrCpy $2 0
            ${Break}
        ${EndIf}
        FindNext $0 $1
    ${Loop}
    FindClose $0
    Push $2
FunctionEnd

Function .onInit
    Call RefuseWhileRunning
    ${If} ${Silent}
        Call FolderIsOurs
        Pop $0
        ${If} $0 != 1
            SetErrorLevel ${EXIT_FOLDER_NOT_OURS}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function FolderChosen
    Call FolderIsOurs
    Pop $0
    ${If} $0 != 1
        MessageBox MB_OK|MB_ICONEXCLAMATION "В папке «$INSTDIR» уже есть файлы.$\nВыберите пустую или новую папку."
        Abort
    ${EndIf}
FunctionEnd

Section
    SetShellVarContext all
    ; The pupil may have started the program while the pages were shown.
    Call RefuseWhileRunning
    ; One installation a machine: the one in another folder goes first.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        DetailPrint "Удаление «${TITLE}» из папки «$0»"
        ClearErrors
        ExecWait '"$0\uninstall.exe" /S _?=$0' $1
        ${If} ${Errors}
        ${OrIf} $1 <> 0
        ${OrIf} ${FileExists} "$0\word-groups.exe"
            MessageBox MB_OK|MB_ICONSTOP "Не удалось удалить «${TITLE}» из папки «$0»." /SD IDOK
            SetErrorLevel ${EXIT_OLD_NOT_REMOVED}
            Quit
        ${EndIf}
        ; An uninstaller run in its folder cannot remove itself.
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}
    ; The outermost of the folders this installation makes, which the
    ; uninstaller removes again once they are empty.
    StrCpy $2 ""
    StrCpy $1 $INSTDIR
    ${Do}
        ${IfThen} ${FileExists} "$1\*.*" ${|} ${Break} ${|}
        StrCpy $2 $1
        ${GetParent} $1 $1
    ${LoopUntil} $1 == ""
    !include "${INSTALL_FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcuts start the program in its own folder, where its applause lies.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\word-groups.exe"
    CreateShortcut "$DESKTOP\${TITLE}.lnk" "$INSTDIR\word-groups.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\word-groups.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ${If} $2 != ""
        WriteRegStr HKLM "${UNINSTALL_KEY}" "CreatedFolder" "$2"
    ${EndIf}
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    ; Run in its folder, the uninstaller ends only when it is done, with its exit code.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes $INSTDIR, and the folders the installation made around it
; (CreatedFolder, $1), once they are empty.
Function un.RemoveFolders
    RMDir "$INSTDIR"
    StrCpy $0 $INSTDIR
    StrLen $2 $1
    StrCpy $3 $INSTDIR $2
    ${If} $1 != ""
    ${AndIf} $3 == $1
        ${DoUntil} $0 == $1
            ${GetParent} $0 $0
            ${IfThen} $0 == "" ${|} ${Break} ${|}
            RMDir $0
        ${Loop}
    ${EndIf}
FunctionEnd

Function un.onInit
    ; /CLEANUP=CREATED: started by an uninstaller that ran in its folder,
    ; from a copy in the temporary folder: once that one has ended, its file
    ; and the folders go.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/CLEANUP=" $1
    ${IfNot} ${Errors}
        ${For} $2 1 100
            Delete "$INSTDIR\uninstall.exe"
            ${IfNotThen} ${FileExists} "$INSTDIR\uninstall.exe" ${|} ${Break} ${|}
            Sleep 100
        ${Next}
        Call un.RemoveFolders
        Delete /REBOOTOK "$EXEPATH"
        Quit
    ${EndIf}
    Call un.RefuseWhileRunning
FunctionEnd

Section Uninstall
    SetShellVarContext all
    Call un.RefuseWhileRunning
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "CreatedFolder"
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$DESKTOP\${TITLE}.lnk"
    !include "${UNINSTALL_FILES}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${If} $EXEDIR == $INSTDIR
        ; Run in its folder (_?=), the uninstaller cannot delete itself: a
        ; copy of it does, once this one has ended.
        GetTempFileName $0
        CopyFiles /SILENT "$EXEPATH" "$0.exe"
        Delete $0
        Exec '"$0.exe" /S /CLEANUP="$1" _?=$INSTDIR'
    ${Else}
        Delete "$INSTDIR\uninstall.exe"
        Call un.RemoveFolders
    ${EndIf}
SectionEnd
