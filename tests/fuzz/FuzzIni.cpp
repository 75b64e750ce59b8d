// INI files as the program reads them: projects, settings, last values and the report style file.
// Every read gives a value or the default, whatever the bytes; a write keeps the file readable.
#include <cmath>

#include "platform/ini/IniFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using pelvarn::ini::TIniFile;
  const auto& path = pelvarn::fuzz::WriteInput(data, size, ".ini");
  try {
    TIniFile ini(path);
    const char* sections[] = {"IDENT", "CONFIGURACOES", "KXN3", "KXN3_CONFIGURACOES", "StyleAzul", "Recentes"};
    for (const char* section : sections) {
      for (const std::string& key : ini.ReadSection(section)) {
        (void)ini.ReadString(section, key, "");
        (void)ini.ReadInteger(section, key, 0);
        (void)ini.ReadBool(section, key, false);
        const double value = ini.ReadFloat(section, key, 0.0);
        (void)value;
      }
      (void)ini.ReadSectionValues(section);
    }
    // Writing replaces the file on disk, which costs far more than reading: one input in sixteen.
    if (size % 16 == 0) {
      ini.WriteString("IDENT", "ZuzNumber", "3");
      ini.WriteFloat("KXN3", "Edit1", 0.33);
      TIniFile again(path);
      if (again.ReadString("IDENT", "ZuzNumber", "") != "3") __builtin_trap();
    }
  } catch (const pelvarn::ini::IniFileError&) {
    // an unreadable or unwritable file is reported, never a crash
  }
  return 0;
}
