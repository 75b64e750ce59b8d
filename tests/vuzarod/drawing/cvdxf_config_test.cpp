// The detailing options of a drawing and config.ini.

#include <clocale>
#include <fstream>
#include <iterator>

#include "cvdxf_support.h"
#include "platform/ini/IniFile.h"
#include "vuzarod/drawing/CvDXF.h"

namespace pelvarn::cvdxf_test {
namespace {

class CvDXFConfig : public DrawingTest {
 protected:
  fs::path ConfigFile() const { return ConfigFolder() / "config.ini"; }

  void WriteConfig(const std::string& text) {
    fs::create_directories(ConfigFolder());
    std::ofstream(ConfigFile(), std::ios::binary) << text;
  }

  std::string ReadConfig() const {
    std::ifstream file(ConfigFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

using CvConfig = CCvDXF::CvConfig;

constexpr int32_t kTodos = -1;

struct Campo {
  const char* key;
  double CvConfig::*real;
  int32_t CvConfig::*integer;
  int32_t modo;  // the mode that reads and writes it
};

// Every field of the record with its key.
const Campo kCampos[] = {
    {"dCotaElem", &CvConfig::dCotaElem, nullptr, kTodos},
    {"dCotaCota", &CvConfig::dCotaCota, nullptr, kTodos},
    {"backgroundColor", nullptr, &CvConfig::backgroundColor, kTodos},
    {"A", &CvConfig::A, nullptr, kModoTerca},
    {"B", &CvConfig::B, nullptr, kModoTerca},
    {"C", &CvConfig::C, nullptr, kModoTerca},
    {"D", &CvConfig::D, nullptr, kModoTerca},
    {"f", &CvConfig::f, nullptr, kModoTerca},
    {"linhasDeFuros", nullptr, &CvConfig::linhasDeFuros, kModoTerca},
    {"Tirantes", nullptr, &CvConfig::Tirantes, kModoTerca},
    {"formatoTirante", nullptr, &CvConfig::formatoTirante, kModoTerca},
    {"diamFuroApoio", &CvConfig::diamFuroApoio, nullptr, kModoTerca},
    {"diamFuroCorrente", &CvConfig::diamFuroCorrente, nullptr, kModoTerca},
    {"diamFuroTirante", &CvConfig::diamFuroTirante, nullptr, kModoTerca},
    {"diamFuroMF", &CvConfig::diamFuroMF, nullptr, kModoTerca},
    {"prolongaCorrente", &CvConfig::prolongaCorrente, nullptr, kModoTerca},
    {"numerarBarras", nullptr, &CvConfig::numerarBarras, kModoTerca},
    {"xSolda", &CvConfig::xSolda, nullptr, kModoKXN},
    {"ySolda", &CvConfig::ySolda, nullptr, kModoKXN},
    {"xEnrig", &CvConfig::xEnrig, nullptr, kModoKXN},
    {"yEnrig", &CvConfig::yEnrig, nullptr, kModoKXN},
    {"xEnrigInt", &CvConfig::xEnrigInt, nullptr, kModoKXN},
    {"yEnrigInt", &CvConfig::yEnrigInt, nullptr, kModoKXN},
    {"grout", &CvConfig::grout, nullptr, kModoKXN},
    {"chumbaRosca", nullptr, &CvConfig::chumbaRosca, kModoKXN},
};

double Valor(const CvConfig& config, const Campo& campo) {
  return campo.real != nullptr ? config.*campo.real : static_cast<double>(config.*campo.integer);
}

void Define(CvConfig& config, const Campo& campo, double value) {
  if (campo.real != nullptr)
    config.*campo.real = value;
  else
    config.*campo.integer = static_cast<int32_t>(value);
}

TEST_F(CvDXFConfig, DefaultsPerMode) {
  struct Caso {
    int32_t modo;
    std::vector<std::pair<const char*, double>> valores;  // fields not listed are 0
  };
  const Caso casos[] = {
      {kModoKXN,
       {{"dCotaElem", 110}, {"dCotaCota", 70}, {"xSolda", 15}, {"ySolda", 15}, {"xEnrig", 15}, {"yEnrig", 15},
        {"xEnrigInt", 25}, {"yEnrigInt", 25}, {"grout", 30}, {"chumbaRosca", 8}}},
      {kModoTerca,
       {{"dCotaElem", 8}, {"dCotaCota", 8}, {"A", 30}, {"B", 120}, {"C", 70}, {"D", 80}, {"f", 5},
        {"linhasDeFuros", 2}, {"Tirantes", 3}, {"formatoTirante", 0}, {"diamFuroApoio", 18},
        {"diamFuroCorrente", 14}, {"diamFuroTirante", 18}, {"diamFuroMF", 18}, {"prolongaCorrente", 50},
        {"numerarBarras", 1}}},
      {kModoAC, {{"dCotaElem", 8}, {"dCotaCota", 8}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.modo);
    DefineModoVuzarodmento(caso.modo);
    CCvDXF drawing;  // no config.ini
    EXPECT_EQ(drawing.config.logotipo, "");
    for (const Campo& campo : kCampos) {
      SCOPED_TRACE(campo.key);
      double expected = 0.0;
      for (const auto& [key, value] : caso.valores)
        if (std::string(key) == campo.key) expected = value;
      EXPECT_DOUBLE_EQ(Valor(drawing.config, campo), expected);
    }
    EXPECT_FALSE(fs::exists(ConfigFile()));  // reading creates nothing
  }
}

TEST_F(CvDXFConfig, ReadsTheSectionOfTheMode) {
  WriteConfig(
      "[Position]\r\nLeft=10\r\n"
      "[Config.KXN]\r\ndCotaCota=5.00000E+01\r\ndCotaElem=1.20000E+02\r\nlogotipo=/tmp/logo.dxf\r\n"
      "backgroundColor=16777215\r\nxSolda=2.00000E+01\r\nySolda=2.10000E+01\r\nxEnrig=2.20000E+01\r\n"
      "yEnrig=2.30000E+01\r\nxEnrigInt=2.40000E+01\r\nyEnrigInt=2.60000E+01\r\ngrout=4.00000E+01\r\n"
      "chumbaRosca=12\r\nA=9.90000E+01\r\n");
  CCvDXF drawing;
  const CvConfig& c = drawing.config;
  EXPECT_DOUBLE_EQ(c.dCotaCota, 50);
  EXPECT_DOUBLE_EQ(c.dCotaElem, 120);
  EXPECT_EQ(c.logotipo, "/tmp/logo.dxf");
  EXPECT_EQ(c.backgroundColor, 16777215);
  EXPECT_DOUBLE_EQ(c.xSolda, 20);
  EXPECT_DOUBLE_EQ(c.ySolda, 21);
  EXPECT_DOUBLE_EQ(c.xEnrig, 22);
  EXPECT_DOUBLE_EQ(c.yEnrig, 23);
  EXPECT_DOUBLE_EQ(c.xEnrigInt, 24);
  EXPECT_DOUBLE_EQ(c.yEnrigInt, 26);
  EXPECT_DOUBLE_EQ(c.grout, 40);  // read back, not only written
  EXPECT_EQ(c.chumbaRosca, 12);
  EXPECT_DOUBLE_EQ(c.A, 0);  // a purlin key is not read in mode KXN
}

TEST_F(CvDXFConfig, AnotherModesSectionLeavesTheDefaults) {
  WriteConfig("[Config.KXN]\r\ndCotaCota=5.00000E+01\r\nA=9.90000E+01\r\n");
  DefineModoVuzarodmento(kModoTerca);
  CCvDXF drawing;
  EXPECT_DOUBLE_EQ(drawing.config.dCotaCota, 8);
  EXPECT_DOUBLE_EQ(drawing.config.A, 30);
  EXPECT_EQ(drawing.config.Tirantes, 3);
}

TEST_F(CvDXFConfig, ValuesThatAreNoNumbersKeepTheirDefaults) {
  WriteConfig(
      "[Config.TERCA]\r\ndCotaCota=abc\r\ndCotaElem=1.50000E+01\r\nA=\r\nB=1,20000E+02\r\n"
      "linhasDeFuros=3.5\r\nTirantes=1\r\nf=7.00000E+00\r\n");
  DefineModoVuzarodmento(kModoTerca);
  CCvDXF drawing;
  const CvConfig& c = drawing.config;
  EXPECT_DOUBLE_EQ(c.dCotaCota, 8);   // not a number
  EXPECT_DOUBLE_EQ(c.dCotaElem, 15);  // the other keys are still read
  EXPECT_DOUBLE_EQ(c.A, 30);          // empty
  EXPECT_DOUBLE_EQ(c.B, 120);         // decimal comma: '.' is the separator
  EXPECT_EQ(c.linhasDeFuros, 2);      // not an integer
  EXPECT_EQ(c.Tirantes, 1);
  EXPECT_DOUBLE_EQ(c.f, 7);
}

TEST_F(CvDXFConfig, SavingWritesTheKeysOfTheModeInOrder) {
  struct Caso {
    int32_t modo;
    const char* section;
    std::vector<std::string> keys;
  };
  const Caso casos[] = {
      {kModoAC, "Config.AC", {"dCotaCota", "dCotaElem", "logotipo", "backgroundColor"}},
      {kModoKXN,
       "Config.KXN",
       {"dCotaCota", "dCotaElem", "logotipo", "backgroundColor", "xSolda", "ySolda", "xEnrig", "yEnrig",
        "xEnrigInt", "yEnrigInt", "grout", "chumbaRosca"}},
      {kModoTerca,
       "Config.TERCA",
       {"dCotaCota", "dCotaElem", "logotipo", "backgroundColor", "A", "B", "C", "D", "f", "diamFuroApoio",
        "diamFuroCorrente", "diamFuroTirante", "diamFuroMF", "prolongaCorrente", "linhasDeFuros", "Tirantes",
        "formatoTirante", "numerarBarras"}},
  };
  fs::create_directories(ConfigFolder());
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.section);
    DefineModoVuzarodmento(caso.modo);
    CCvDXF drawing;
    drawing.SaveConfig();
    const ini::TIniFile file(ConfigFile());
    EXPECT_EQ(file.ReadSection(caso.section), caso.keys);
  }
  // The sections of the other modes were left as they were.
  EXPECT_EQ(ini::TIniFile(ConfigFile()).ReadSection("Config.AC").size(), 4u);
}

TEST_F(CvDXFConfig, RealsAreWrittenInScientificFormatWithAPoint) {
  // A locale with a decimal comma, where one is installed, changes nothing.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"pt_BR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_ALL, locale) != nullptr) break;

  fs::create_directories(ConfigFolder());
  CCvDXF drawing;
  drawing.config.dCotaElem = 110;
  drawing.config.dCotaCota = 0.5;
  drawing.config.xSolda = -15;
  drawing.config.ySolda = 0;
  drawing.config.grout = 40;
  drawing.config.logotipo = "/home/usuário/logo.dxf";
  drawing.SaveConfig();
  std::setlocale(LC_ALL, before.c_str());

  const ini::TIniFile file(ConfigFile());
  EXPECT_EQ(file.ReadString("Config.KXN", "dCotaElem", ""), "1.10000E+02");
  EXPECT_EQ(file.ReadString("Config.KXN", "dCotaCota", ""), "5.00000E-01");
  EXPECT_EQ(file.ReadString("Config.KXN", "xSolda", ""), "-1.50000E+01");
  EXPECT_EQ(file.ReadString("Config.KXN", "ySolda", ""), "0.00000E+00");
  EXPECT_EQ(file.ReadString("Config.KXN", "grout", ""), "4.00000E+01");
  EXPECT_EQ(file.ReadString("Config.KXN", "logotipo", ""), "/home/usuário/logo.dxf");
  EXPECT_NE(ReadConfig().find("dCotaElem=1.10000E+02\r\n"), std::string::npos);

  CCvDXF again;
  EXPECT_DOUBLE_EQ(again.config.dCotaElem, 110);
  EXPECT_DOUBLE_EQ(again.config.dCotaCota, 0.5);
  EXPECT_DOUBLE_EQ(again.config.xSolda, -15);
  EXPECT_DOUBLE_EQ(again.config.grout, 40);
}

TEST_F(CvDXFConfig, EveryKeyOfTheModeRoundTrips) {
  fs::create_directories(ConfigFolder());
  for (const int32_t modo : {kModoTerca, kModoKXN, kModoAC}) {
    SCOPED_TRACE(modo);
    DefineModoVuzarodmento(modo);
    CCvDXF drawing;
    CvConfig defaults = drawing.config;
    double value = 1.0;
    for (const Campo& campo : kCampos) Define(drawing.config, campo, Valor(defaults, campo) + (value += 1.0));
    drawing.SaveConfig();
    CCvDXF again;
    for (const Campo& campo : kCampos) {
      SCOPED_TRACE(campo.key);
      // The mode's own keys come back; the others stay at their defaults.
      const bool own = campo.modo == kTodos || campo.modo == modo;
      EXPECT_DOUBLE_EQ(Valor(again.config, campo), own ? Valor(drawing.config, campo) : Valor(defaults, campo));
    }
  }
}

TEST_F(CvDXFConfig, UnwritableFileRaisesAnErrorNamingIt) {
  CCvDXF drawing;  // the folder Corvane/Vuzarod does not exist
  try {
    drawing.SaveConfig();
    ADD_FAILURE() << "no error";
  } catch (const ini::IniFileError& error) {
    EXPECT_EQ(error.path(), ConfigFile());
    EXPECT_NE(std::string(error.what()).find("config.ini"), std::string::npos) << error.what();
  }
  drawing.LoadConfig();  // still the defaults
  EXPECT_DOUBLE_EQ(drawing.config.dCotaElem, 110);
}

TEST_F(CvDXFConfig, LoadConfigStartsFromTheDefaults) {
  CCvDXF drawing;
  drawing.config.dCotaElem = 1;
  drawing.config.logotipo = "x";
  drawing.LoadConfig();
  EXPECT_DOUBLE_EQ(drawing.config.dCotaElem, 110);
  EXPECT_EQ(drawing.config.logotipo, "");
}

TEST_F(CvDXFConfig, PathInTheUserConfigurationFolder) {
  EXPECT_EQ(CaminhoConfigIni(), ConfigFile());
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
