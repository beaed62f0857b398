; The Windows installer: the speech engine for 32-bit programs and, on
; 64-bit Windows, for 64-bit programs too; the voices once, beside both; the
; orvena command with its library. The voices' folders are those of the
; source tree's voices/ (VOICE_DIR), each with its tables and description.
; Both engines are registered with the regsvr32 of their own bitness, and
; the uninstaller unregisters them and removes every file and key the
; installer made. /S installs silently.
;
;   makensis -DX86_DIR=... -DX64_DIR=... -DVOICE_DIR=... [-DCLI_DIR=... -DLIBRARY_DIR=...]
;            -DOUTFILE=orvena-setup.exe orvena.nsi
Unicode true
SetCompressor /SOLID lzma
Name "Orvena"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES\Orvena"

!include LogicLib.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvena"

; One voice: its folder under VOICE_DIR, installed as voices\<folder>. Each
; folder of the source tree's voices/ (and so each voice the engine has a
; token for) is installed and removed below; the installer test checks it.
!macro INSTALL_VOICE folder
  SetOutPath "$INSTDIR\voices\${folder}"
  File "${VOICE_DIR}\${folder}\*.bin"
  File "${VOICE_DIR}\${folder}\voice.txt"
!macroend
!macro REMOVE_VOICE folder
  Delete "$INSTDIR\voices\${folder}\*.bin"
  Delete "$INSTDIR\voices\${folder}\voice.txt"
  RMDir "$INSTDIR\voices\${folder}"
!macroend

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ${If} ${RunningX64}
    StrCpy $INSTDIR "$PROGRAMFILES64\Orvena"
  ${EndIf}
FunctionEnd

Section "Orvena"
  !insertmacro INSTALL_VOICE default
  !insertmacro INSTALL_VOICE ala

  SetOutPath "$INSTDIR\x86"
  File "${X86_DIR}\orvena-sapi.dll"
!ifdef CLI_DIR
  SetOutPath "$INSTDIR"
  File "${CLI_DIR}\orvena.exe"
  File "${LIBRARY_DIR}\orvena.dll"
!endif
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A 32-bit installer's system folder is the 32-bit one.
  ExecWait '"$SYSDIR\regsvr32.exe" /s "$INSTDIR\x86\orvena-sapi.dll"' $0
  ${If} $0 != 0
    Abort "The 32-bit engine could not be registered ($0)."
  ${EndIf}

  ${If} ${RunningX64}
    SetOutPath "$INSTDIR\x64"
    File "${X64_DIR}\orvena-sapi.dll"
    ${DisableX64FSRedirection}
    ExecWait '"$WINDIR\System32\regsvr32.exe" /s "$INSTDIR\x64\orvena-sapi.dll"' $0
    ${EnableX64FSRedirection}
    ${If} $0 != 0
      Abort "The 64-bit engine could not be registered ($0)."
    ${EndIf}
    SetRegView 64
  ${EndIf}
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvena"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvena"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ${If} ${RunningX64}
  ${AndIf} ${FileExists} "$INSTDIR\x64\orvena-sapi.dll"
    ${DisableX64FSRedirection}
    ExecWait '"$WINDIR\System32\regsvr32.exe" /s /u "$INSTDIR\x64\orvena-sapi.dll"'
    ${EnableX64FSRedirection}
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\x86\orvena-sapi.dll"
    ExecWait '"$SYSDIR\regsvr32.exe" /s /u "$INSTDIR\x86\orvena-sapi.dll"'
  ${EndIf}

  Delete "$INSTDIR\x64\orvena-sapi.dll"
  Delete "$INSTDIR\x86\orvena-sapi.dll"
  !insertmacro REMOVE_VOICE default
  !insertmacro REMOVE_VOICE ala
  Delete "$INSTDIR\orvena.exe"
  Delete "$INSTDIR\orvena.dll"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\x64"
  RMDir "$INSTDIR\x86"
  RMDir "$INSTDIR\voices"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
