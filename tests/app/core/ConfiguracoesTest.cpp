// The settings record and the settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/Configuracoes.h"
#include "platform/text/Encoding.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

class AppCoreConfiguracoes : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "app_core_configuracoes" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    programa_ = pasta_.string() + "/";
  }

  fs::path Arquivo() const { return pasta_ / "Pelvarn.ini"; }

  void Escrever(const std::string& texto) const { std::ofstream(Arquivo(), std::ios::binary) << texto; }

  // The file as UTF-8 text.
  std::string Conteudo() const {
    std::ifstream f(Arquivo(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return text::DecodeWindowsText(s.str());
  }

  EST_zuz Ler(std::string_view formulario = "flig3", const FormatoConfiguracoes& formato = {}) const {
    EST_zuz zuz;
    // Values no default equals, so that every field must come from the reading.
    zuz.casas = -9;
    zuz.rv = zuz.rh = zuz.ca = zuz.distCentroFuroChapa = zuz.distEntreFuros = -9.0f;
    zuz.save_rel = zuz.ila = zuz.atualizacaoAutomatica = true;
    zuz.save_val = zuz.view_rel = zuz.view_res = zuz.auto_completar = zuz.auto_teste = zuz.iea = false;
    zuz.fontsize = -9;
    zuz.MSG_OK = zuz.MSG_ERRADO = zuz.fontname = zuz.filepath = "?";
    const ini::TIniFile arquivo(Arquivo());
    LerConfiguracoes(zuz, arquivo, formulario, programa_, formato);
    return zuz;
  }

  fs::path pasta_;
  std::string programa_;
};

TEST_F(AppCoreConfiguracoes, MissingFileGivesTheDefaults) {
  const EST_zuz zuz = Ler();
  EXPECT_EQ(zuz.casas, 3);
  EXPECT_TRUE(zuz.view_rel);
  EXPECT_TRUE(zuz.view_res);
  EXPECT_TRUE(zuz.save_val);
  EXPECT_TRUE(zuz.auto_completar);
  EXPECT_TRUE(zuz.auto_teste);
  EXPECT_FALSE(zuz.ila);
  EXPECT_FALSE(zuz.save_rel);
  EXPECT_TRUE(zuz.iea);
  EXPECT_FALSE(zuz.atualizacaoAutomatica);
  EXPECT_EQ(zuz.rv, 20.0f);
  EXPECT_EQ(zuz.rh, 20.0f);
  EXPECT_EQ(zuz.ca, 0.33f);
  EXPECT_EQ(zuz.distCentroFuroChapa, 1.5f);
  EXPECT_EQ(zuz.distEntreFuros, 3.0f);
  EXPECT_EQ(zuz.fontsize, 10);
  EXPECT_EQ(zuz.fontname, "Courier");
  EXPECT_EQ(zuz.MSG_OK, "OK!");
  EXPECT_EQ(zuz.MSG_ERRADO, "NÃO PASSOU!");
  EXPECT_EQ(zuz.filepath, programa_);
  EXPECT_FALSE(fs::exists(Arquivo()));  // reading creates nothing
}

TEST_F(AppCoreConfiguracoes, FlexibleEndPlateFormDefaultsToOnePointSeven) {
  for (const char* nome : {"lfce", "LFCE", "Lfce"}) EXPECT_EQ(Ler(nome).distCentroFuroChapa, 1.7f) << nome;
  for (const char* nome : {"lfce2", "flig7", ""}) EXPECT_EQ(Ler(nome).distCentroFuroChapa, 1.5f) << nome;
  Escrever("[CONFIGURACOES]\r\ndistCentroFuroChapa=2\r\n");
  EXPECT_EQ(Ler("lfce").distCentroFuroChapa, 2.0f);
}

TEST_F(AppCoreConfiguracoes, NewFileHasEveryKeyInOrder) {
  EST_zuz zuz;
  zuz.filepath = programa_;
  zuz.distCentroFuroChapa = 1.7f;
  ini::TIniFile arquivo(Arquivo());
  SalvarConfiguracoes(zuz, arquivo);
  EXPECT_EQ(Conteudo(),
            "[CONFIGURACOES]\r\n"
            "rv=20\r\n"
            "rh=20\r\n"
            "ca=0.330000013113022\r\n"
            "ila=0\r\n"
            "iea=1\r\n"
            "casas=3\r\n"
            "fontsize=10\r\n"
            "save_rel=0\r\n"
            "save_val=1\r\n"
            "auto_completar=1\r\n"
            "auto_teste=1\r\n"
            "fontname=Courier\r\n"
            "filepath=" + programa_ + "\r\n"
            "MSG_OK=OK!\r\n"
            "MSG_ERRADO=NÃO PASSOU!\r\n"
            "view_rel=1\r\n"
            "view_res=1\r\n"
            "distCentroFuroChapa=1.70000004768372\r\n"
            "distEntreFuros=3\r\n"
            "atualizacaoAutomatica=0\r\n");
}

TEST_F(AppCoreConfiguracoes, RoundTripKeepsEverySettingsField) {
  EST_zuz zuz;
  zuz.casas = 5;
  zuz.save_rel = true;
  zuz.save_val = false;
  zuz.view_rel = false;
  zuz.view_res = false;
  zuz.auto_completar = false;
  zuz.auto_teste = false;
  zuz.filepath = "/tmp/";
  zuz.fontname = "Arial Çedilha";
  zuz.fontsize = 12;
  zuz.rv = 12.5f;
  zuz.rh = 0.1f;
  zuz.MSG_OK = "Passou";
  zuz.MSG_ERRADO = "Não passou, revise";
  zuz.ila = true;
  zuz.ca = 0.5f;
  zuz.distCentroFuroChapa = 1.75f;
  zuz.distEntreFuros = 2.7f;
  zuz.atualizacaoAutomatica = true;
  // Kept in the state files, not here.
  zuz.comprimento = 2;
  zuz.forca = 2;
  zuz.obr = "Obra X";
  zuz.cli = "Cliente Y";
  {
    ini::TIniFile arquivo(Arquivo());
    SalvarConfiguracoes(zuz, arquivo);
  }
  const EST_zuz lido = Ler();
  EXPECT_EQ(lido.casas, 5);
  EXPECT_TRUE(lido.save_rel);
  EXPECT_FALSE(lido.save_val);
  EXPECT_FALSE(lido.view_rel);
  EXPECT_FALSE(lido.view_res);
  EXPECT_FALSE(lido.auto_completar);
  EXPECT_FALSE(lido.auto_teste);
  EXPECT_EQ(lido.filepath, "/tmp/");
  EXPECT_EQ(lido.fontname, "Arial Çedilha");
  EXPECT_EQ(lido.fontsize, 12);
  EXPECT_EQ(lido.rv, 12.5f);
  EXPECT_EQ(lido.rh, 0.1f);
  EXPECT_EQ(lido.MSG_OK, "Passou");
  EXPECT_EQ(lido.MSG_ERRADO, "Não passou, revise");
  EXPECT_TRUE(lido.ila);
  EXPECT_EQ(lido.ca, 0.5f);
  EXPECT_EQ(lido.distCentroFuroChapa, 1.75f);
  EXPECT_EQ(lido.distEntreFuros, 2.7f);
  EXPECT_TRUE(lido.atualizacaoAutomatica);
  const std::string conteudo = Conteudo();
  for (const char* chave : {"comprimento", "forca", "obr=", "cli=", "rosca_inclusa", "parafuso_alta"}) {
    EXPECT_EQ(conteudo.find(chave), std::string::npos) << chave;
  }
}

TEST_F(AppCoreConfiguracoes, IeaIsSetAtEveryReadingAndWrittenAsItStands) {
  Escrever("[CONFIGURACOES]\r\niea=0\r\n");
  EST_zuz zuz = Ler();
  EXPECT_TRUE(zuz.iea);
  {
    ini::TIniFile arquivo(Arquivo());
    SalvarConfiguracoes(zuz, arquivo);
    EXPECT_TRUE(arquivo.ReadBool("CONFIGURACOES", "iea", false));
    zuz.iea = false;  // an end-plate calculation cleared it
    SalvarConfiguracoes(zuz, arquivo);
    EXPECT_EQ(arquivo.ReadString("CONFIGURACOES", "iea", ""), "0");
  }
}

TEST_F(AppCoreConfiguracoes, ValuesAreTakenAsTheyStandAndBadNumbersGiveTheDefault) {
  Escrever(
      "[configuracoes]\r\n"
      "CASAS=0\r\n"
      "rv=abc\r\n"
      "rh=\r\n"
      "ca=0.34\r\n"
      "ila=2\r\n"
      "view_rel=nao\r\n"
      "fontsize=1.5\r\n"
      "MSG_OK=  Certo  \r\n"
      "fontname=" + std::string(300, 'F') + "\r\n"
      "filepath=C:\\Programas\\Pelvarn\\\r\n");
  const EST_zuz zuz = Ler();
  EXPECT_EQ(zuz.casas, 0);  // used unchanged: the number format becomes "0."
  EXPECT_EQ(zuz.rv, 20.0f);
  EXPECT_EQ(zuz.rh, 20.0f);
  EXPECT_EQ(zuz.ca, 0.34f);
  EXPECT_TRUE(zuz.ila);
  EXPECT_TRUE(zuz.view_rel);
  EXPECT_EQ(zuz.fontsize, 10);
  EXPECT_EQ(zuz.MSG_OK, "Certo");
  EXPECT_EQ(zuz.fontname, std::string(300, 'F'));  // no fixed field to overrun
  EXPECT_EQ(zuz.filepath, "C:\\Programas\\Pelvarn\\");
}

// A file can say anything: the decimals stay within what the settings dialog offers (2e9 would
// build a number format two gigabytes long).
TEST_F(AppCoreConfiguracoes, DecimalsFromTheFileStayWithinTheDialogsRange) {
  const struct {
    const char* texto;
    std::int32_t casas;
  } casos[] = {{"0", 0}, {"5", 5}, {"6", kMaximoCasas}, {"2000000000", kMaximoCasas}, {"-3", 0}};
  for (const auto& c : casos) {
    Escrever(std::string("[CONFIGURACOES]\r\ncasas=") + c.texto + "\r\n");
    EXPECT_EQ(Ler().casas, c.casas) << c.texto;
  }
}

// A value outside its meaning gives the default and is named: clearances and hole distances not
// above zero or beyond any plate (NBR 8800:2008, 6.3.5 and 6.3.6: 150 mm of edge, 300 mm of
// spacing, over the smallest bolt of 12.7 mm: 11.8 and 23.6 diameters), a friction coefficient
// above class B's 0.50 (a negative one is no friction: 0), a font size outside 1 to 100, and any
// of these keys with a value that is no number (nan, inf, a word). The values within their
// meaning are taken.
TEST_F(AppCoreConfiguracoes, ValuesOutsideTheirMeaningGiveTheDefaultAndAreNamed) {
  struct Caso {
    const char* linha;
    std::vector<std::string> nomeadas;
    float EST_zuz::*campo;
    float lido;
  };
  const Caso casos[] = {
      {"distCentroFuroChapa=1e38", {"distCentroFuroChapa"}, &EST_zuz::distCentroFuroChapa, 1.5f},
      {"distCentroFuroChapa=12", {"distCentroFuroChapa"}, &EST_zuz::distCentroFuroChapa, 1.5f},
      {"distCentroFuroChapa=0", {"distCentroFuroChapa"}, &EST_zuz::distCentroFuroChapa, 1.5f},
      {"distCentroFuroChapa=11.8", {}, &EST_zuz::distCentroFuroChapa, 11.8f},
      {"distEntreFuros=-3", {"distEntreFuros"}, &EST_zuz::distEntreFuros, 3.0f},
      {"distEntreFuros=24", {"distEntreFuros"}, &EST_zuz::distEntreFuros, 3.0f},
      {"distEntreFuros=23.6", {}, &EST_zuz::distEntreFuros, 23.6f},
      {"rh=-1e38", {"rh"}, &EST_zuz::rh, 20.0f},
      {"rv=0", {"rv"}, &EST_zuz::rv, 20.0f},
      {"rv=1001", {"rv"}, &EST_zuz::rv, 20.0f},
      {"rv=15", {}, &EST_zuz::rv, 15.0f},
      {"ca=0.6", {"ca"}, &EST_zuz::ca, 0.33f},
      {"ca=-0.33", {"ca"}, &EST_zuz::ca, 0.0f},  // no friction: the slip checks stop, never pass
      {"ca=0", {}, &EST_zuz::ca, 0.0f},
      {"ca=0.5", {}, &EST_zuz::ca, 0.5f},
      {"distCentroFuroChapa=nan", {"distCentroFuroChapa"}, &EST_zuz::distCentroFuroChapa, 1.5f},
      {"distEntreFuros=-inf", {"distEntreFuros"}, &EST_zuz::distEntreFuros, 3.0f},
      {"rv=nan", {"rv"}, &EST_zuz::rv, 20.0f},
      {"rh=inf", {"rh"}, &EST_zuz::rh, 20.0f},
      {"rh=abc", {"rh"}, &EST_zuz::rh, 20.0f},
      {"ca=nan", {"ca"}, &EST_zuz::ca, 0.33f},
      {"ca=-inf", {"ca"}, &EST_zuz::ca, 0.33f},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linha);
    Escrever(std::string("[CONFIGURACOES]\r\n") + caso.linha + "\r\n");
    EST_zuz zuz;
    EXPECT_EQ(LerConfiguracoes(zuz, ini::TIniFile(Arquivo()), "", programa_), caso.nomeadas);
    EXPECT_EQ(zuz.*caso.campo, caso.lido);
  }
  for (const char* fonte : {"2000000000", "0", "-5", "101", "nan", "inf", "1.5"}) {
    Escrever(std::string("[CONFIGURACOES]\r\nfontsize=") + fonte + "\r\nrh=-1\r\n");
    EST_zuz zuz;
    EXPECT_EQ(LerConfiguracoes(zuz, ini::TIniFile(Arquivo()), "", programa_), (std::vector<std::string>{"rh", "fontsize"}))
        << fonte;
    EXPECT_EQ(zuz.fontsize, 10) << fonte;
  }
}

TEST_F(AppCoreConfiguracoes, FolderThatNoLongerExistsBecomesTheProgramFolder) {
  const fs::path apagada = pasta_ / "apagada";
  fs::create_directories(apagada);
  EST_zuz zuz;
  zuz.filepath = apagada.string() + "/";
  GarantirPastaArquivos(zuz, programa_);
  EXPECT_EQ(zuz.filepath, apagada.string() + "/");
  fs::remove(apagada);
  GarantirPastaArquivos(zuz, programa_);
  EXPECT_EQ(zuz.filepath, programa_);
  zuz.filepath = "C:\\Programas\\";
  GarantirPastaArquivos(zuz, programa_);
  EXPECT_EQ(zuz.filepath, programa_);
  zuz.filepath = "";
  GarantirPastaArquivos(zuz, pasta_);  // a folder given without its separator gets one
  EXPECT_EQ(zuz.filepath, programa_);
}

TEST_F(AppCoreConfiguracoes, UnitCodesOutsideTheirRangeReadAsZero) {
  struct Caso {
    const char* arquivo;
    int comprimento;
    int forca;
  };
  const Caso casos[] = {
      {"", 1, 0},
      {"[CONFIGURACOES]\r\ncomprimento=2\r\nforca=1\r\n", 2, 1},
      {"[CONFIGURACOES]\r\ncomprimento=5\r\nforca=-1\r\n", 0, 0},
      {"[CONFIGURACOES]\r\ncomprimento=x\r\nforca=3\r\n", 1, 0},
  };
  for (const auto& c : casos) {
    Escrever(c.arquivo);
    EST_zuz zuz;
    LerUnidades(zuz, ini::TIniFile(Arquivo()));
    EXPECT_EQ(zuz.comprimento, c.comprimento) << c.arquivo;
    EXPECT_EQ(zuz.forca, c.forca) << c.arquivo;
  }
  EST_zuz zuz;
  zuz.comprimento = 0;
  zuz.forca = 2;
  {
    ini::TIniFile estado(Arquivo());
    SalvarUnidades(zuz, estado);
  }
  EST_zuz lido;
  LerUnidades(lido, ini::TIniFile(Arquivo()));
  EXPECT_EQ(lido.comprimento, 0);
  EXPECT_EQ(lido.forca, 2);
}

TEST_F(AppCoreConfiguracoes, AutomaticUpdateReadAlone) {
  EXPECT_FALSE(LerAtualizacaoAutomatica(ini::TIniFile(Arquivo())));
  Escrever("[CONFIGURACOES]\r\natualizacaoAutomatica=1\r\n");
  EXPECT_TRUE(LerAtualizacaoAutomatica(ini::TIniFile(Arquivo())));
}

TEST_F(AppCoreConfiguracoes, FileThatCannotBeWrittenRaisesTheIniError) {
  ini::TIniFile arquivo(pasta_ / "sem-pasta" / "Pelvarn.ini");
  EXPECT_THROW(SalvarConfiguracoes(EST_zuz{}, arquivo), ini::IniFileError);
}

TEST_F(AppCoreConfiguracoes, SettingsFileLiesBesideTheProgram) {
  EXPECT_EQ(ArquivoConfiguracoes("/opt/pelvarn/bin/Pelvarn"), fs::path("/opt/pelvarn/bin/Pelvarn.ini"));
  EXPECT_EQ(ArquivoConfiguracoes("/opt/x/Pelvarn.exe"), fs::path("/opt/x/Pelvarn.ini"));
  EXPECT_EQ(ArquivoConfiguracoes().extension(), ".ini");
}

TEST_F(AppCoreConfiguracoes, HostLibraryKeepsHoleDistancesPerConnectionType) {
  const FormatoConfiguracoes hospedeira{Construcao::BibliotecaHost, 7};
  EST_zuz zuz;
  zuz.distCentroFuroChapa = 2.0f;
  zuz.distEntreFuros = 4.0f;
  {
    ini::TIniFile arquivo(Arquivo());
    SalvarConfiguracoes(zuz, arquivo, hospedeira);
    EXPECT_EQ(arquivo.ReadFloat("KXN7_CONFIGURACOES", "distCentroFuroChapa", 0.0), 2.0);
    EXPECT_EQ(arquivo.ReadFloat("KXN7_CONFIGURACOES", "distEntreFuros", 0.0), 4.0);
    EXPECT_FALSE(arquivo.ValueExists("CONFIGURACOES", "distCentroFuroChapa"));
    for (const char* chave : {"save_rel", "view_rel", "view_res", "atualizacaoAutomatica"}) {
      EXPECT_FALSE(arquivo.ValueExists("CONFIGURACOES", chave)) << chave;
    }
  }
  EXPECT_EQ(Ler("flig7", hospedeira).distCentroFuroChapa, 2.0f);
  EXPECT_EQ(Ler("flig7", FormatoConfiguracoes{Construcao::BibliotecaHost, 6}).distCentroFuroChapa, 1.5f);
}

TEST_F(AppCoreConfiguracoes, RecentFilesKeepFourPathsAndTheCount) {
  ini::TIniFile arquivo(Arquivo());
  std::vector<std::string> lista = {"/p/e.kxn", "/p/d.kxn", "/p/c.kxn", "/p/b.kxn", "/p/a.kxn"};
  ArquivosRecentes(lista, kGravarRecentes, arquivo);
  EXPECT_EQ(arquivo.ReadInteger("Recentes", "quantos", 0), 5);
  EXPECT_EQ(arquivo.ReadString("Recentes", "3", ""), "/p/b.kxn");
  EXPECT_FALSE(arquivo.ValueExists("Recentes", "4"));

  std::vector<std::string> lido = {"lixo"};
  ArquivosRecentes(lido, kLerRecentes, arquivo);
  EXPECT_EQ(lido, (std::vector<std::string>{"/p/e.kxn", "/p/d.kxn", "/p/c.kxn", "/p/b.kxn"}));
}

TEST_F(AppCoreConfiguracoes, RecentFilesSkipEmptyAndRepeatedPaths) {
  Escrever(
      "[Recentes]\r\n"
      "quantos=6\r\n"
      "0=/p/Ação.kxn\r\n"
      "1=\r\n"
      "2=/P/AÇÃO.KXN\r\n"
      "3=/p/b.kxn\r\n"
      "5=/p/c.kxn\r\n"
      "6=/p/fora.kxn\r\n");
  ini::TIniFile arquivo(Arquivo());
  std::vector<std::string> lista;
  ArquivosRecentes(lista, kLerRecentes, arquivo);
  EXPECT_EQ(lista, (std::vector<std::string>{"/p/Ação.kxn", "/p/b.kxn", "/p/c.kxn"}));
}

// A project enters the list by its absolute path, once: "obra.kxn" typed twice, once through a
// detour, is one entry at the head, and the count written is the entries'.
TEST_F(AppCoreConfiguracoes, RecentFileIsStoredAbsoluteAndOnce) {
  const fs::path aqui = fs::current_path();
  const std::string obra = (aqui / "obra.kxn").string(), outra = (aqui / "outra.kxn").string();
  std::vector<std::string> lista = {outra, "/p/a.kxn"};
  AdicionarArquivoRecente(lista, "obra.kxn");
  AdicionarArquivoRecente(lista, "sub/../obra.kxn");
  EXPECT_EQ(lista, (std::vector<std::string>{obra, outra, "/p/a.kxn"}));
  AdicionarArquivoRecente(lista, "/p/A.KXN");  // the same entry, as the list compares paths
  EXPECT_EQ(lista, (std::vector<std::string>{"/p/A.KXN", obra, outra}));

  ini::TIniFile arquivo(Arquivo());
  ArquivosRecentes(lista, kGravarRecentes, arquivo);
  EXPECT_EQ(arquivo.ReadInteger("Recentes", "quantos", 0), 3);
  std::vector<std::string> lido;
  ArquivosRecentes(lido, kLerRecentes, arquivo);
  EXPECT_EQ(lido, lista);
}

TEST_F(AppCoreConfiguracoes, HugeRecentCountCostsNothing) {
  Escrever("[Recentes]\r\nquantos=2147483647\r\n0=/p/a.kxn\r\n1=/p/b.kxn\r\n");
  ini::TIniFile arquivo(Arquivo());
  std::vector<std::string> lista;
  ArquivosRecentes(lista, kLerRecentes, arquivo);
  EXPECT_EQ(lista, (std::vector<std::string>{"/p/a.kxn", "/p/b.kxn"}));
}

}  // namespace
}  // namespace pelvarn
