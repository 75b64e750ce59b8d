// The state of a connection form in its files: the project file and the last-values file, opening
// and saving projects, the recent files and the caption.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/VersaoArquivo.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/text/Encoding.h"
#include "platform/vcl/Input.h"
#include "tests/app/framework/TesteFormulario.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

using FrameworkEstado = FormularioTeste;

int NumeroDeImagens(const vcl::TForm& f) {
  int n = 0;
  for (int i = 0; i < f.ComponentCount(); ++i) n += dynamic_cast<vcl::TImage*>(f.Components(i)) != nullptr;
  return n;
}

// The lines of a text with CR LF line ends, joined back; the file is Windows-1252.
std::string ComoArquivo(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  return text::Windows1252FromUtf8(texto);
}

// A new project of the test form (type 3, whose SalvarDados writes section TESTE and the key
// Variante of KXN3) holds its sections and keys in the order of their first writing: IDENT, the
// form's own sections (KXN3 among them), SISTEMA, VERSAO, CONFIGURACOES, then the input sections
// and KXN3_CONFIGURACOES; the inputs in tab order, text, colour, enabled state and Tag each in
// its section.
TEST_F(FrameworkEstado, ProjetoNovoTemASequenciaDeSecoesEChaves) {
  auto f = NovoFormulario();
  vcl::TypeKeys(*f->Entrada(1), "250");     // typed: black
  f->Entrada(2)->SetText("400");            // filled in by the program: blue
  f->HabilitarCampo(f->Entrada(2), false);
  vcl::TypeKeys(*f->Entrada(13), "-12.5");
  vcl::TypeKeys(*f->Entrada(62), "90");
  auto viga = std::make_unique<EST_aco>();
  *viga = EST_aco{"Viga", "ASTM A36", 250.0f, 400.0f};
  f->DialogoAco()->DefinirElemento(std::move(viga));
  f->Zuz().obr = "Obra X";
  f->Zuz().cli = "Cliente Ç";

  servicos.QueueFile((pasta.parent_path() / "projeto").string());
  ASSERT_TRUE(f->SalvarComo());

  int v[4] = {0, 0, 0, 0};
  VersaoArquivo(sys::ExecutablePath(), v[0], v[1], v[2], v[3]);
  const std::string esperado = ComoArquivo({
      "[IDENT]", "ZuzNumber=3", "nEdit=100",
      "[TESTE]", "Nome=ligação de teste",
      "[KXN3]", "Variante=2",
      "Edit1=250", "Edit2=400", "Edit12=", "Edit13=-12.5", "Edit62=90",
      "Aco_Count=2",
      "Aco0_Componente=Viga", "Aco0_Tipo=ASTM A36", "Aco0_fy=250", "Aco0_fu=400",
      "Aco1_Componente=Tala", "Aco1_Tipo=", "Aco1_fy=1", "Aco1_fu=1",
      "[SISTEMA]", "arquivo=1",
      "[VERSAO]", "1=" + std::to_string(v[0]), "2=" + std::to_string(v[1]), "3=" + std::to_string(v[2]),
      "4=" + std::to_string(v[3]),
      "[CONFIGURACOES]", "comprimento=1", "forca=0",
      "[KXN3_TextColor]", "Edit1=clWindowText", "Edit2=clBlue", "Edit12=clWindowText", "Edit13=clWindowText",
      "Edit62=clWindowText",
      "[KXN3_Enabled]", "Edit1=1", "Edit2=0", "Edit12=1", "Edit13=1", "Edit62=1",
      "[KXN3_Tag]", "Edit1=1", "Edit2=0", "Edit12=0", "Edit13=-1", "Edit62=0",
      "[KXN3_CONFIGURACOES]", "rosca_inclusa=1", "parafuso_alta=1", "cbx_soldada=1", "cbx_parafusada=0",
      "cbx_recorte=1", "cbx_recortei=0", "cbx_rosca=1", "ACO=Selecionar Aço", "lbl_perfil1=Selecionar perfil",
      "lbl_perfil2=Selecionar perfil", "PARAFUSO=Selecionar parafuso", "ELETRODO=Selecionar eletrodo",
      "PERFIL1=Selecionar perfil", "PERFIL2=Selecionar perfil", "PERFIL3=Selecionar perfil", "obr=Obra X",
      "cli=Cliente Ç", "tra=", "res=", "distCentroFuroChapa=1.5", "distEntreFuros=3",
  });
  EXPECT_EQ(LerArquivo(pasta.parent_path() / "projeto.kxn"), esperado);
  EXPECT_EQ(f->ArquivoAtual(), (pasta.parent_path() / "projeto.kxn").string());
  EXPECT_TRUE(f->Salvar1->Enabled());
}

// Everything the state keeps comes back when the next form of the type opens.
TEST_F(FrameworkEstado, UltimosValoresVoltamNoProximoFormulario) {
  {
    auto f = NovoFormulario();
    vcl::TypeKeys(*f->Entrada(1), "250");
    f->Entrada(12)->SetText("8");  // blue
    f->HabilitarCampo(f->Entrada(13), false);
    auto tala = std::make_unique<EST_aco>();
    *tala = EST_aco{"Tala", "A572", 250.0f, 365.0f};
    f->DialogoAco()->DefinirElemento(std::move(tala));
    f->cbx_parafusada->SetChecked(true);
    f->cbx_rosca->SetChecked(false);
    f->cbx_recortei->SetChecked(true);
    f->lbl_perfil1->SetCaption("W 310 x 21.0");
    f->textoParafuso = "ASTM A325";
    f->textoEletrodo = "";
    f->Zuz().tra = "Galpão";
    f->Zuz().comprimento = 0;
    f->variante = 5;
    servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
    f->Close();
  }
  ASSERT_TRUE(fs::exists(ArquivoUltimosValores()));

  auto g = NovoFormulario();
  EXPECT_EQ(g->Entrada(1)->Text(), "250");
  EXPECT_EQ(g->Entrada(1)->Font().Color(), vcl::clWindowText);
  EXPECT_EQ(g->Entrada(12)->Text(), "8");
  EXPECT_EQ(g->Entrada(12)->Font().Color(), vcl::clBlue);
  EXPECT_FALSE(g->Entrada(13)->Enabled());
  EXPECT_EQ(g->Entrada(13)->Color(), kCorEntradaDesabilitada);
  EXPECT_EQ(g->DialogoAco()->ValorAco("tala", "fu"), 365.0f);
  EXPECT_EQ(g->DialogoAco()->ContarElementos(), 2);  // "Tala" replaced, not appended
  EXPECT_TRUE(g->cbx_parafusada->Checked());
  EXPECT_FALSE(g->cbx_soldada->Checked());
  EXPECT_FALSE(g->cbx_rosca->Checked());
  EXPECT_FALSE(g->Zuz().rosca_inclusa);
  EXPECT_TRUE(g->cbx_recortei->Checked());
  EXPECT_FALSE(g->cbx_recorte->Checked());  // the opposite of cbx_recortei while it is enabled
  EXPECT_EQ(g->lbl_perfil1->Caption(), "W 310 x 21.0");
  EXPECT_EQ(g->Label36->Caption(), "ASTM A325");
  EXPECT_EQ(g->textoEletrodo, "Selecionar eletrodo");  // an empty electrode text
  EXPECT_EQ(g->lbl_solda->Caption(), "Selecionar eletrodo");
  EXPECT_EQ(g->Zuz().tra, "Galpão");
  EXPECT_EQ(g->Zuz().comprimento, 0);
  EXPECT_EQ(g->variante, 5);
  EXPECT_FALSE(g->Modificado());  // reading the file is no modification
}

TEST_F(FrameworkEstado, CodigosDeUnidadeForaDaFaixaViramZero) {
  fs::create_directories(pasta / "Config");
  std::ofstream(ArquivoUltimosValores(), std::ios::binary) << "[CONFIGURACOES]\r\ncomprimento=3\r\nforca=-1\r\n";
  auto f = NovoFormulario();
  EXPECT_EQ(f->Zuz().comprimento, 0);
  EXPECT_EQ(f->Zuz().forca, 0);
}

// With save_val off the last-values file keeps the form's own keys and the common ones only, and
// the next form keeps the texts it gives its inputs itself.
TEST_F(FrameworkEstado, SemSaveValOArquivoGuardaSomenteAsChavesComuns) {
  EscreverConfiguracoes({"save_val=0"});
  {
    auto f = NovoFormulario();
    vcl::TypeKeys(*f->Entrada(1), "250");
    f->Entrada(62)->SetText("75");
    servicos.QueueAnswer(vcl::mrNo);
    f->Close();
  }
  int v[4] = {0, 0, 0, 0};
  VersaoArquivo(sys::ExecutablePath(), v[0], v[1], v[2], v[3]);
  EXPECT_EQ(LerArquivo(ArquivoUltimosValores()),
            ComoArquivo({"[TESTE]", "Nome=ligação de teste", "[KXN3]", "Variante=2", "[SISTEMA]", "arquivo=1",
                         "[VERSAO]", "1=" + std::to_string(v[0]), "2=" + std::to_string(v[1]),
                         "3=" + std::to_string(v[2]), "4=" + std::to_string(v[3]), "[CONFIGURACOES]",
                         "comprimento=1", "forca=0"}));
  auto g = NovoFormulario();
  EXPECT_EQ(g->Entrada(1)->Text(), "");
  EXPECT_EQ(g->Entrada(62)->Text(), "90");  // the form resource's own text
}

// The last-values file holds nothing but what the last save wrote.
TEST_F(FrameworkEstado, UltimosValoresSaoReescritosInteiros) {
  fs::create_directories(pasta / "Config");
  std::ofstream(ArquivoUltimosValores(), std::ios::binary) << "[ANTIGA]\r\nchave=1\r\n";
  auto f = NovoFormulario();
  ASSERT_TRUE(f->SalvarEstado());
  const ini::TIniFile arquivo(ArquivoUltimosValores());
  EXPECT_FALSE(arquivo.SectionExists("ANTIGA"));
  EXPECT_TRUE(arquivo.SectionExists("KXN3"));
  EXPECT_FALSE(fs::exists(ArquivoUltimosValores().string() + ".novo"));
}

// On a fresh install there is no Config folder: the first save creates it.
TEST_F(FrameworkEstado, PrimeiraGravacaoCriaAPastaConfig) {
  ASSERT_FALSE(fs::exists(pasta / "Config"));
  auto f = NovoFormulario();
  f->Close();
  EXPECT_TRUE(fs::is_regular_file(ArquivoUltimosValores()));
  EXPECT_TRUE(servicos.Log().empty());
}

// A program folder that cannot be written: settings and last values go to the user's
// configuration folder.
TEST_F(FrameworkEstado, PastaDoProgramaSemEscritaUsaAConfiguracaoDoUsuario) {
  const fs::path xdg = pasta.parent_path() / "xdg";
  const char* antes = std::getenv("XDG_CONFIG_HOME");
  const std::string xdgAntes = antes != nullptr ? antes : "";
  ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  sys::SetProgramDirOverride(pasta.parent_path() / "somente_leitura");  // no folder: nothing can be created there
  {
    auto f = NovoFormulario();
    f->Entrada(1)->SetText("250");
    servicos.QueueAnswer(vcl::mrNo);
    f->Close();
  }
  const fs::path usuario = xdg / "Corvane" / sys::ProgramName();
  EXPECT_TRUE(fs::is_regular_file(usuario / "Config" / "KXN_3.ini"));
  EXPECT_TRUE(fs::is_regular_file(usuario / (sys::ProgramName() + ".ini")));
  auto g = NovoFormulario();
  EXPECT_EQ(g->Entrada(1)->Text(), "250");
  if (antes != nullptr)
    ::setenv("XDG_CONFIG_HOME", xdgAntes.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  g.reset();
}

// A last-values file that cannot be written is reported once and does not keep the form open.
TEST_F(FrameworkEstado, FalhaAoGravarEhRelatadaUmaVezSemImpedirOFechamento) {
  std::ofstream(pasta / "Config") << "um arquivo no lugar da pasta";
  auto f = NovoFormulario();
  EXPECT_FALSE(f->SalvarEstado());
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(servicos.Log()[0].kind, vcl::TMessageKind::Error);
  EXPECT_NE(servicos.Log()[0].text.find("KXN_3.ini"), std::string::npos);
  EXPECT_FALSE(f->SalvarEstado());
  f->Close();
  EXPECT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(f->Relatorio(), nullptr);  // closed
}

// A project the user saves reports every failure and is not counted as saved.
TEST_F(FrameworkEstado, FalhaAoSalvarProjetoEhSempreRelatadaEMantemModificado) {
  auto f = NovoFormulario();
  f->Entrada(1)->SetText("1");
  const fs::path semPasta = pasta.parent_path() / "nao_existe" / "viga";
  for (int vez = 0; vez < 2; ++vez) {
    servicos.QueueFile(semPasta.string());
    f->Salvar1Click(f->Salvar1);
  }
  EXPECT_EQ(servicos.Log().size(), 2u);
  EXPECT_TRUE(f->Modificado());
  std::vector<std::string> recentes;
  f->ArquivosRecentes(recentes, kLerRecentes);
  EXPECT_TRUE(recentes.empty());
}

// Saving a new project touches no other file of the user's: a file named like a scratch file
// (<name>.kxn.novo) stays, and a project saved through a symbolic link replaces the file the link
// names while the link stays a link.
TEST_F(FrameworkEstado, SalvarComoNaoTocaOutrosArquivosEGravaAtravesDeLink) {
  const fs::path dir = pasta.parent_path() / "salvar_como_link";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "viga.kxn.novo", std::ios::binary) << "do usuario";
  std::ofstream(dir / "real.kxn", std::ios::binary) << "[KXN11]\r\nEdit1=7\r\n";
  fs::create_symlink("real.kxn", dir / "link.kxn");

  {
    auto f = NovoFormulario();
    servicos.QueueFile((dir / "viga").string());
    ASSERT_TRUE(f->SalvarComo());
  }
  EXPECT_EQ(LerArquivo(dir / "viga.kxn.novo"), "do usuario");
  EXPECT_EQ(ini::TIniFile(dir / "viga.kxn").ReadInteger("IDENT", "ZuzNumber", -1), 3);

  auto f = NovoFormulario();
  servicos.QueueFile((dir / "link.kxn").string());
  servicos.QueueAnswer(vcl::mrYes, "Já existe um arquivo com este nome, deseja substituí-lo?");
  ASSERT_TRUE(f->SalvarComo());
  EXPECT_TRUE(fs::is_symlink(dir / "link.kxn"));
  EXPECT_EQ(ini::TIniFile(dir / "real.kxn").ReadInteger("IDENT", "ZuzNumber", -1), 3);
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(dir)) nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"link.kxn", "real.kxn", "viga.kxn", "viga.kxn.novo"}));
}

// "Salvar como": the extension first, then the question for the name the project is written
// under; a confirmed replacement writes a fresh file.
TEST_F(FrameworkEstado, SalvarComoPerguntaPeloNomeFinal) {
  struct Caso {
    const char* nome;
    const char* digitado;
    bool existeKxn;       // viga.kxn exists
    bool existeSemExt;    // a file viga without extension exists
    vcl::TModalResult resposta;  // mrNone: no question expected
    bool salvo;
  };
  const Caso casos[] = {
      {"novo nome sem extensao", "viga", false, false, vcl::mrNone, true},
      {"arquivo sem extensao existe", "viga", false, true, vcl::mrNone, true},
      {"kxn existe, nao substituir", "viga", true, false, vcl::mrNo, false},
      {"kxn existe, substituir", "viga", true, false, vcl::mrYes, true},
      {"digitado com extensao", "viga.kxn", true, false, vcl::mrYes, true},
      {"outra extensao", "viga.txt", false, false, vcl::mrNone, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const fs::path dir = pasta.parent_path() / "salvar_como";
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (caso.existeKxn) std::ofstream(dir / "viga.kxn", std::ios::binary) << "[KXN11]\r\nEdit1=7\r\n";
    if (caso.existeSemExt) std::ofstream(dir / "viga") << "outro";
    auto f = NovoFormulario();
    servicos.QueueFile((dir / caso.digitado).string());
    if (caso.resposta != vcl::mrNone)
      servicos.QueueAnswer(caso.resposta, "Já existe um arquivo com este nome, deseja substituí-lo?");
    EXPECT_EQ(f->SalvarComo(), caso.salvo);
    const ini::TIniFile projeto(dir / "viga.kxn");
    EXPECT_EQ(projeto.ReadInteger("IDENT", "ZuzNumber", -1), caso.salvo ? 3 : -1);
    // A replaced project keeps nothing of the file it replaced.
    EXPECT_EQ(projeto.SectionExists("KXN11"), caso.existeKxn && !caso.salvo);
    if (caso.existeSemExt) {
      EXPECT_EQ(LerArquivo(dir / "viga"), "outro");
    }
    EXPECT_FALSE(fs::exists(dir / "viga.txt"));
    servicos.ExpectAllConsumed();
    servicos.ClearLog();
  }
}

// "Salvar" updates the project in place: keys of other connection types stay in it.
TEST_F(FrameworkEstado, SalvarAtualizaOProjetoNoLugar) {
  const fs::path projeto = EscreverProjeto("misto.kxn", 3, {"[KXN11]", "Edit1=7"});
  auto f = NovoFormulario(3, projeto.string());
  f->Entrada(1)->SetText("42");
  EXPECT_TRUE(f->Modificado());
  f->Salvar1Click(f->Salvar1);
  EXPECT_FALSE(f->Modificado());
  const ini::TIniFile arquivo(projeto);
  EXPECT_EQ(arquivo.ReadString("KXN11", "Edit1", ""), "7");
  EXPECT_EQ(arquivo.ReadString("KXN3", "Edit1", ""), "42");
  EXPECT_TRUE(servicos.FileDialogs().empty());
}

// A project whose extension is written in capitals (as Windows users name files) is saved in place,
// not beside itself as a second file with a lower-case extension.
TEST_F(FrameworkEstado, SalvarMantemAExtensaoEmMaiusculas) {
  const fs::path projeto = EscreverProjeto("MAIUSCULAS.KXN", 3);
  auto f = NovoFormulario(3, projeto.string());
  f->Entrada(1)->SetText("42");
  f->Salvar1Click(f->Salvar1);
  EXPECT_EQ(f->ArquivoAtual(), projeto.string());
  EXPECT_EQ(ini::TIniFile(projeto).ReadString("KXN3", "Edit1", ""), "42");
  EXPECT_FALSE(fs::exists(projeto.parent_path() / "MAIUSCULAS.kxn"));
}

// "Salvar" of a project opened under another extension (or none) writes that file: a project
// named like it with ".kxn" beside it is another one and stays as it was, without a question.
TEST_F(FrameworkEstado, SalvarGravaNoArquivoQueFoiAberto) {
  for (const char* nome : {"obra.txt", "obra"}) {
    SCOPED_TRACE(nome);
    const fs::path outro = EscreverProjeto("obra.kxn", 3, {"[KXN3]", "Edit1=7"});
    const std::string antes = LerArquivo(outro);
    const fs::path projeto = EscreverProjeto(nome, 3, {"[KXN3]", "Edit1=5"});
    auto f = NovoFormulario(3, projeto.string());
    f->Entrada(1)->SetText("42");
    f->Salvar1Click(f->Salvar1);
    EXPECT_FALSE(f->Modificado());
    EXPECT_EQ(f->ArquivoAtual(), projeto.string());
    EXPECT_EQ(ini::TIniFile(projeto).ReadString("KXN3", "Edit1", ""), "42");
    EXPECT_EQ(LerArquivo(outro), antes);
    EXPECT_TRUE(servicos.Log().empty());
    EXPECT_TRUE(servicos.FileDialogs().empty());
    fs::remove(projeto);
  }
}

// A project file holds Windows-1252: a text with a character it has no form for is saved with
// "?" in its place (the format stays), and the save names the inputs that lost characters, once.
// Texts that Windows-1252 holds (accents, "º", "€") are saved as typed, without a word.
TEST_F(FrameworkEstado, SalvarDizQuaisEntradasPerderamCaracteres) {
  struct Caso {
    const char* cliente;
    const char* obra;
    std::vector<std::string> avisos;
  };
  const std::string aviso =
      "Alguns caracteres não podem ser gravados no arquivo do projeto (Windows-1252) e foram substituídos por \"?\" "
      "em: ";
  const Caso casos[] = {
      {"Companhia Siderúrgica nº 2 €", "Galpão", {}},
      {"Aço → Sul", "Galpão", {aviso + "Cliente."}},
      {"Aço → Sul", "Ponte Ω 3", {aviso + "Obra, Cliente."}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cliente + std::string(" / ") + caso.obra);
    const fs::path projeto = EscreverProjeto("textos.kxn", 3);
    auto f = NovoFormulario(3, projeto.string());
    f->Zuz().cli = caso.cliente;
    f->Zuz().obr = caso.obra;
    f->Salvar1Click(f->Salvar1);
    EXPECT_EQ(servicos.LogTexts(), caso.avisos);
    const ini::TIniFile arquivo(projeto);
    std::string cliente = caso.cliente;
    if (!caso.avisos.empty()) cliente = "Aço ? Sul";
    EXPECT_EQ(arquivo.ReadString("KXN3_CONFIGURACOES", "cli", ""), cliente);
    servicos.ClearLog();
  }
}

// A project read from a UTF-8 file keeps the user's own section [NOTAS]; its texts that
// Windows-1252 cannot hold become "?" on save too, and the warning names them: the key of a
// "key=value" line, the section of a line of free text.
TEST_F(FrameworkEstado, SalvarNomeiaTambemAsNotasDoUsuarioQuePerderamCaracteres) {
  const fs::path projeto = EscreverProjeto("notas.kxn", 3, {"[NOTAS]", "revisao=Δ 2", "Conferir → cliente", "ok=sim"});
  auto f = NovoFormulario(3, projeto.string());
  f->Entrada(1)->SetText("42");
  f->Salvar1Click(f->Salvar1);
  EXPECT_EQ(servicos.LogTexts(),
            std::vector<std::string>{"Alguns caracteres não podem ser gravados no arquivo do projeto (Windows-1252) e "
                                     "foram substituídos por \"?\" em: revisao, [NOTAS]."});
  EXPECT_EQ(ini::TIniFile(projeto).ReadString("NOTAS", "revisao", ""), "? 2");
  EXPECT_EQ(ini::TIniFile(projeto).ReadString("NOTAS", "ok", ""), "sim");
}

// "Salvar" without a project asks for a name; cancelling it leaves the form modified, so the
// work is still offered for saving when the form closes.
TEST_F(FrameworkEstado, SalvarCanceladoContinuaModificado) {
  auto f = NovoFormulario();
  f->Entrada(1)->SetText("42");
  servicos.QueueFileCancel();
  f->Salvar1Click(f->Salvar1);
  EXPECT_TRUE(f->Modificado());
  servicos.QueueAnswer(vcl::mrCancel, "Deseja salvar o seu trabalho?");
  f->Close();
  EXPECT_NE(f->Relatorio(), nullptr);
}

// The steel count of a project is only a count: the steels read are those the file holds (two
// billion would hold the form for hours).
TEST_F(FrameworkEstado, ContagemDeAcosDoArquivoNaoPassaDosAcosQueEleTem) {
  const fs::path projeto = EscreverProjeto(
      "acos.kxn", 3,
      {"[KXN3]", "Edit1=777", "Aco_Count=2147483647", "Aco0_Componente=Viga", "Aco0_Tipo=A588", "Aco0_fy=345",
       "Aco0_fu=485"});
  auto f = NovoFormulario();
  servicos.QueueFile(projeto.string());
  f->Abrir1Click(f->Abrir1);
  EXPECT_EQ(f->Entrada(1)->Text(), "777");
  EXPECT_EQ(f->DialogoAco()->ValorAco("Viga", "fu"), 485.0f);
}

TEST_F(FrameworkEstado, AbrirProjetoDoMesmoTipoRecarregaTudo) {
  const fs::path projeto = EscreverProjeto(
      "viga.kxn", 3,
      {"[KXN3]", "Edit1=777", "Edit62=110", "Aco_Count=1", "Aco0_Componente=Viga", "Aco0_Tipo=A588",
       "Aco0_fy=345", "Aco0_fu=485", "[KXN3_TextColor]", "Edit1=CLBLUE", "[CONFIGURACOES]", "forca=1",
       "[TESTE]", "Nome=do projeto"});
  EscreverConfiguracoes({"save_val=0"});  // a project is read whatever save_val says
  auto f = NovoFormulario();
  f->Entrada(2)->SetText("5");
  const int imagens = NumeroDeImagens(*f);
  f->chamadas.clear();
  servicos.QueueFile(projeto.string());
  f->Abrir1Click(f->Abrir1);

  EXPECT_EQ(f->Entrada(1)->Text(), "777");
  EXPECT_EQ(f->Entrada(1)->Font().Color(), vcl::clBlue);
  EXPECT_EQ(f->Entrada(2)->Text(), "");  // the project does not name it
  EXPECT_EQ(f->Entrada(62)->Text(), "110");
  EXPECT_EQ(f->DialogoAco()->ValorAco("Viga", "fy"), 345.0f);
  EXPECT_EQ(f->Zuz().forca, 1);
  EXPECT_EQ(f->nome, "do projeto");
  EXPECT_FALSE(f->Modificado());
  EXPECT_FALSE(f->ModoProjeto());
  EXPECT_EQ(NumeroDeImagens(*f), imagens);  // markers and arrows are not made again
  EXPECT_EQ(f->chamadas, (std::vector<std::string>{"CarregarDados", "LiberarEntradas"}));
  EXPECT_EQ(f->Caption(), "Pelvarn :: Ligação Viga-Pilar ou Viga-Viga com Simples Tala de Alma[" +
                              projeto.string() + "]");
  std::vector<std::string> recentes;
  f->ArquivosRecentes(recentes, kLerRecentes);
  EXPECT_EQ(recentes, std::vector<std::string>{projeto.string()});
  EXPECT_EQ(f->r0->Caption(), projeto.string());
  EXPECT_TRUE(f->r0->Enabled());
  EXPECT_FALSE(f->r1->Enabled());
}

// The open dialog of a form starts in the current project's folder; without a project it names
// none, and the services open it where the last dialog was left.
TEST_F(FrameworkEstado, AbrirComecaNaPastaDoProjeto) {
  auto f = NovoFormulario();
  servicos.QueueFileCancel();
  f->Abrir1Click(f->Abrir1);
  ASSERT_EQ(servicos.FileDialogs().size(), 1u);
  EXPECT_EQ(servicos.FileDialogs().back().initialDir, "");

  const fs::path projeto = EscreverProjeto("pasta.kxn", 3, {"[KXN3]", "Edit1=1"});
  f->DefinirArquivoAtual(projeto.string());
  servicos.QueueFileCancel();
  f->Abrir1Click(f->Abrir1);
  EXPECT_EQ(servicos.FileDialogs().back().initialDir, projeto.parent_path().string());
}

TEST_F(FrameworkEstado, ProjetoEntreguePeloMenuEhAberto) {
  const fs::path projeto = EscreverProjeto("menu.kxn", 3, {"[KXN3]", "Edit13=-3"});
  auto f = NovoFormulario(3, projeto.string());
  EXPECT_EQ(f->Entrada(13)->Text(), "-3");
  EXPECT_EQ(f->ArquivoAtual(), projeto.string());
  EXPECT_EQ(f->chamadas, (std::vector<std::string>{"CarregarDados", "CriarFlechas", "CarregarDados",
                                                   "LiberarEntradas", "LiberarEntradas", "LiberarEntradas"}));
}

// A project of another connection type goes to the menu, which opens it in that type's form once
// this one has closed; unsaved work is offered for saving first.
TEST_F(FrameworkEstado, AbrirProjetoDeOutroTipo) {
  struct Caso {
    const char* nome;
    bool modificar;
    vcl::TModalResult resposta;  // to "Deseja salvar o seu trabalho?"; mrNone: not asked
    bool fecha;
  };
  const Caso casos[] = {
      {"sem alteracoes", false, vcl::mrNone, true},
      {"cancelar", true, vcl::mrCancel, false},
      {"nao salvar", true, vcl::mrNo, true},
      {"salvar", true, vcl::mrYes, true},
  };
  const fs::path outro = EscreverProjeto("treliça.kxn", 11, {"[KXN11]", "Edit1=7"});
  const fs::path proprio = EscreverProjeto("proprio.kxn", 3);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto f = NovoFormulario(3, proprio.string());
    if (caso.modificar) f->Entrada(1)->SetText(std::to_string(100 + (&caso - casos)));
    servicos.QueueFile(outro.string());  // the open dialog
    if (caso.resposta != vcl::mrNone) servicos.QueueAnswer(caso.resposta, "Deseja salvar o seu trabalho?");
    const fs::path salvoComo = pasta.parent_path() / "salvo_antes";
    if (caso.resposta == vcl::mrYes) servicos.QueueFile(salvoComo.string());
    f->chamadas.clear();
    f->Abrir1Click(f->Abrir1);

    EXPECT_EQ(f->Relatorio() == nullptr, caso.fecha);
    if (caso.fecha) {
      EXPECT_EQ(f->ArquivoPendente(), outro.string());
      EXPECT_EQ(f->ArquivoAtual(), "");
      EXPECT_EQ(f->chamadas, std::vector<std::string>{"Fechar"});
      EXPECT_EQ(f->Run(), vcl::mrCancel);  // not shown again
    } else {
      EXPECT_EQ(f->ArquivoPendente(), "");
      EXPECT_EQ(f->ArquivoAtual(), proprio.string());
      EXPECT_TRUE(f->Modificado());
    }
    if (caso.resposta == vcl::mrYes) {
      const ini::TIniFile salvo(salvoComo.string() + ".kxn");
      EXPECT_EQ(salvo.ReadString("KXN3", "Edit1", ""), "103");
      // The save dialog proposes the form's own project, not the one being opened.
      EXPECT_EQ(servicos.FileDialogs().back().fileName, proprio.string());
    }
    // The other type's project is untouched.
    EXPECT_EQ(ini::TIniFile(outro).ReadString("KXN11", "Edit1", ""), "7");
    servicos.ExpectAllConsumed();
  }
}

TEST_F(FrameworkEstado, ArquivosQueNaoPodemSerAbertos) {
  struct Caso {
    const char* nome;
    std::vector<std::string> linhas;  // empty: no file at all
    const char* mensagem;
  };
  const Caso casos[] = {
      {"inexistente", {}, "Não é possível abrir arquivo!"},
      {"sem ZuzNumber", {"[OUTRA]", "a=1"}, "O arquivo indicado não é um arquivo KXN válido!"},
      {"ZuzNumber zero", {"[IDENT]", "ZuzNumber=0"}, "O arquivo indicado não é um arquivo KXN válido!"},
      {"ZuzNumber texto", {"[IDENT]", "ZuzNumber=tres"}, "O arquivo indicado não é um arquivo KXN válido!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const fs::path arquivo = pasta.parent_path() / (std::string(caso.nome) + ".kxn");
    if (!caso.linhas.empty()) {
      std::ofstream saida(arquivo, std::ios::binary);
      for (const std::string& l : caso.linhas) saida << l << "\r\n";
    }
    auto f = NovoFormulario();
    vcl::TypeKeys(*f->Entrada(1), "5");
    servicos.ClearLog();
    servicos.QueueFile(arquivo.string());
    f->Abrir1Click(f->Abrir1);
    ASSERT_EQ(servicos.LogTexts(), std::vector<std::string>{caso.mensagem});
    EXPECT_EQ(f->Entrada(1)->Text(), "5");  // the form keeps its state
    EXPECT_EQ(f->ArquivoAtual(), "");
    EXPECT_TRUE(f->Modificado());
  }
}

// After five projects saved, the settings file holds the count 5 and the four most recent paths;
// the menu shows the three most recent. A recent entry whose file was deleted cannot be opened.
TEST_F(FrameworkEstado, ArquivosRecentes) {
  auto f = NovoFormulario();
  EXPECT_FALSE(f->Arquivosrecentes1->Enabled());
  std::vector<std::string> salvos;
  for (int i = 1; i <= 5; ++i) {
    const fs::path p = pasta.parent_path() / ("p" + std::to_string(i));
    servicos.QueueFile(p.string());
    ASSERT_TRUE(f->SalvarComo());
    salvos.push_back(p.string() + ".kxn");
  }
  const ini::TIniFile configuracoes(ArquivoConfiguracoes());
  EXPECT_EQ(configuracoes.ReadInteger("Recentes", "quantos", 0), 5);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(configuracoes.ReadString("Recentes", std::to_string(k), ""), salvos[4 - k]);
  EXPECT_FALSE(configuracoes.ValueExists("Recentes", "4"));
  EXPECT_TRUE(f->Arquivosrecentes1->Enabled());
  EXPECT_EQ(f->r0->Caption(), salvos[4]);
  EXPECT_EQ(f->r1->Caption(), salvos[3]);
  EXPECT_EQ(f->r2->Caption(), salvos[2]);

  // Saving one of them again puts it first without a second copy.
  servicos.QueueFile((pasta.parent_path() / "p2").string());
  servicos.QueueAnswer(vcl::mrYes);
  ASSERT_TRUE(f->SalvarComo());
  std::vector<std::string> lista;
  f->ArquivosRecentes(lista, kLerRecentes);
  EXPECT_EQ(lista, (std::vector<std::string>{salvos[1], salvos[4], salvos[3], salvos[2]}));

  fs::remove(salvos[4]);
  servicos.ClearLog();
  f->r1->Click();
  EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{"Não é possível abrir arquivo!"});
}

// A project saved under a name with a line break is saved, but never enters the recent files: the
// settings file's line would give back another path, and the menu would show two lines.
TEST_F(FrameworkEstado, CaminhoComQuebraDeLinhaNaoEntraNosRecentes) {
  auto f = NovoFormulario();
  const fs::path comum = pasta.parent_path() / "comum";
  servicos.QueueFile(comum.string());
  ASSERT_TRUE(f->SalvarComo());
  for (const char* nome : {"duas\nlinhas", "retorno\rcarro"}) {
    SCOPED_TRACE(nome);
    const fs::path p = pasta.parent_path() / nome;
    servicos.QueueFile(p.string());
    ASSERT_TRUE(f->SalvarComo());
    EXPECT_TRUE(fs::exists(p.string() + ".kxn"));
    std::vector<std::string> lista;
    f->ArquivosRecentes(lista, kLerRecentes);
    EXPECT_EQ(lista, std::vector<std::string>{comum.string() + ".kxn"});
    EXPECT_EQ(f->r0->Caption(), comum.string() + ".kxn");
    fs::remove(p.string() + ".kxn");
  }
}

TEST_F(FrameworkEstado, TituloTerminaComOCaminhoEntreColchetes) {
  struct Caso {
    std::string arquivo;
    std::string sufixo;
  };
  const Caso casos[] = {{"", ""}, {"ab", ""}, {"abc", "[abc]"}, {"/x/y.kxn", "[/x/y.kxn]"}};
  auto f = NovoFormulario();
  for (const Caso& caso : casos) {
    f->DefinirArquivoAtual(caso.arquivo);
    f->AtualizarTitulo();
    EXPECT_EQ(f->Caption(), "Pelvarn :: Ligação Viga-Pilar ou Viga-Viga com Simples Tala de Alma" + caso.sufixo);
    EXPECT_FALSE(f->Salvar1->Enabled());
  }
}

}  // namespace
}  // namespace pelvarn::testing
