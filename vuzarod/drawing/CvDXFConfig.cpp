// The detailing options of a drawing and their file, config.ini.

#include <system_error>

#include "platform/ini/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXF.h"
#include "vuzarod/drawing/CvDXFModo.h"

namespace pelvarn {

namespace {

using CvConfig = CCvDXF::CvConfig;

// Keys of the file, in the order of writing, each with its field and the mode that owns it.
constexpr int kTodos = -1;

struct RealKey {
  const char* key;
  double CvConfig::*field;
  int modo;
};

struct IntKey {
  const char* key;
  int32_t CvConfig::*field;
  int modo;
};

constexpr RealKey kDistancias[] = {
    {"dCotaCota", &CvConfig::dCotaCota, kTodos},
    {"dCotaElem", &CvConfig::dCotaElem, kTodos},
};

constexpr RealKey kReais[] = {
    {"A", &CvConfig::A, kModoTerca},
    {"B", &CvConfig::B, kModoTerca},
    {"C", &CvConfig::C, kModoTerca},
    {"D", &CvConfig::D, kModoTerca},
    {"f", &CvConfig::f, kModoTerca},
    {"diamFuroApoio", &CvConfig::diamFuroApoio, kModoTerca},
    {"diamFuroCorrente", &CvConfig::diamFuroCorrente, kModoTerca},
    {"diamFuroTirante", &CvConfig::diamFuroTirante, kModoTerca},
    {"diamFuroMF", &CvConfig::diamFuroMF, kModoTerca},
    {"prolongaCorrente", &CvConfig::prolongaCorrente, kModoTerca},
    {"xSolda", &CvConfig::xSolda, kModoKXN},
    {"ySolda", &CvConfig::ySolda, kModoKXN},
    {"xEnrig", &CvConfig::xEnrig, kModoKXN},
    {"yEnrig", &CvConfig::yEnrig, kModoKXN},
    {"xEnrigInt", &CvConfig::xEnrigInt, kModoKXN},
    {"yEnrigInt", &CvConfig::yEnrigInt, kModoKXN},
    {"grout", &CvConfig::grout, kModoKXN},
};

constexpr IntKey kInteiros[] = {
    {"linhasDeFuros", &CvConfig::linhasDeFuros, kModoTerca},
    {"Tirantes", &CvConfig::Tirantes, kModoTerca},
    {"formatoTirante", &CvConfig::formatoTirante, kModoTerca},
    {"numerarBarras", &CvConfig::numerarBarras, kModoTerca},
    {"chumbaRosca", &CvConfig::chumbaRosca, kModoKXN},
};

// Defaults of each mode's own fields.
struct RealDefault {
  double CvConfig::*field;
  double value;
  int modo;
};

struct IntDefault {
  int32_t CvConfig::*field;
  int32_t value;
  int modo;
};

constexpr RealDefault kReaisPadrao[] = {
    {&CvConfig::A, 30.0, kModoTerca},
    {&CvConfig::B, 120.0, kModoTerca},
    {&CvConfig::C, 70.0, kModoTerca},
    {&CvConfig::D, 80.0, kModoTerca},
    {&CvConfig::f, 5.0, kModoTerca},
    {&CvConfig::diamFuroApoio, 18.0, kModoTerca},
    {&CvConfig::diamFuroCorrente, 14.0, kModoTerca},
    {&CvConfig::diamFuroTirante, 18.0, kModoTerca},
    {&CvConfig::diamFuroMF, 18.0, kModoTerca},
    {&CvConfig::prolongaCorrente, 50.0, kModoTerca},
    {&CvConfig::dCotaElem, 110.0, kModoKXN},
    {&CvConfig::dCotaCota, 70.0, kModoKXN},
    {&CvConfig::xSolda, 15.0, kModoKXN},
    {&CvConfig::ySolda, 15.0, kModoKXN},
    {&CvConfig::xEnrig, 15.0, kModoKXN},
    {&CvConfig::yEnrig, 15.0, kModoKXN},
    {&CvConfig::xEnrigInt, 25.0, kModoKXN},
    {&CvConfig::yEnrigInt, 25.0, kModoKXN},
    {&CvConfig::grout, 30.0, kModoKXN},
};

constexpr IntDefault kInteirosPadrao[] = {
    {&CvConfig::linhasDeFuros, 2, kModoTerca},
    {&CvConfig::Tirantes, 3, kModoTerca},
    {&CvConfig::formatoTirante, 0, kModoTerca},
    {&CvConfig::numerarBarras, 1, kModoTerca},
    {&CvConfig::chumbaRosca, 8, kModoKXN},
};

constexpr double kDistanciaPadrao = 8.0;
constexpr const char* kFormatoReal = "0.00000E+00";

std::string Secao() { return "Config." + NomeModo; }

}  // namespace

std::filesystem::path CaminhoConfigIni() {
  const std::filesystem::path folder = sys::UserConfigDir("Vuzarod");
  if (folder.empty()) return {};
  return folder / "config.ini";
}

CCvDXF::CCvDXF() {
  config.logotipo.clear();
  SetDefaults();
  LoadConfig();
  LoadLogoBlock(config.logotipo);
}

void CCvDXF::SetDefaults() {
  config.dCotaElem = kDistanciaPadrao;
  config.dCotaCota = kDistanciaPadrao;
  config.logotipo.clear();
  config.backgroundColor = 0;
  for (const RealDefault& d : kReaisPadrao)
    if (d.modo == ModoVuzarodmento) config.*d.field = d.value;
  for (const IntDefault& d : kInteirosPadrao)
    if (d.modo == ModoVuzarodmento) config.*d.field = d.value;
}

void CCvDXF::LoadConfig() {
  SetDefaults();
  const std::filesystem::path path = CaminhoConfigIni();
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;

  const ini::TIniFile file(path);
  const std::string section = Secao();
  for (const RealKey& k : kDistancias) config.*k.field = file.ReadFloat(section, k.key, config.*k.field);
  config.logotipo = file.ReadString(section, "logotipo", config.logotipo);
  config.backgroundColor = file.ReadInteger(section, "backgroundColor", config.backgroundColor);
  for (const RealKey& k : kReais)
    if (k.modo == ModoVuzarodmento) config.*k.field = file.ReadFloat(section, k.key, config.*k.field);
  for (const IntKey& k : kInteiros)
    if (k.modo == ModoVuzarodmento) config.*k.field = file.ReadInteger(section, k.key, config.*k.field);
}

void CCvDXF::SaveConfig() {
  const std::filesystem::path path = CaminhoConfigIni();
  if (path.empty()) return;  // no configuration folder: the options are not kept

  ini::TIniFile file(path);
  const std::string section = Secao();
  for (const RealKey& k : kDistancias)
    file.WriteString(section, k.key, text::FormatFloat(config.*k.field, kFormatoReal));
  file.WriteString(section, "logotipo", config.logotipo);
  file.WriteInteger(section, "backgroundColor", config.backgroundColor);
  for (const RealKey& k : kReais)
    if (k.modo == ModoVuzarodmento)
      file.WriteString(section, k.key, text::FormatFloat(config.*k.field, kFormatoReal));
  for (const IntKey& k : kInteiros)
    if (k.modo == ModoVuzarodmento) file.WriteInteger(section, k.key, config.*k.field);
}

}  // namespace pelvarn
