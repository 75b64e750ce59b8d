#include "connections/web_cleat/Cantoneiras.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/core/Construcao.h"
#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"
#include "connections/web_cleat/Calculo.h"
#include "connections/web_cleat/EscritaRelatorio.h"
#include "connections/web_cleat/Formularios.h"
#include "connections/web_cleat/FurosNaLigacao.h"
#include "connections/web_cleat/Roteiro.h"

namespace pelvarn::web_cleat {

namespace {

// The beam of both forms: its four inputs in the order depth, flange width, flange thickness, web
// thickness, and their captions.
constexpr std::array<int, 4> kEntradasViga = {10, 13, 11, 12};
constexpr std::array<std::string_view, 4> kLegendasViga = {"Label14", "Label17", "Label15", "Label16"};
// The angles: the rolled angle family.
constexpr int kFamiliasCantoneira[] = {24};
// The bolts in each leg of a cleat.
constexpr checks::ContagemDigitada kContagens[] = {{18, "O número de parafusos em cada aba da cantoneira (n)"}};

std::string TextoSimNao(bool sim) { return sim ? "SIM" : "NÂO"; }

}  // namespace

TfligCantoneiras::TfligCantoneiras(vcl::TComponent* owner, const VarianteCantoneiras& variante)
    : Tfpai(owner), variante_(variante) {
  // The bolts of each leg stand s apart down the beam's height d.
  checks::RecusarContagensImpossiveis(*this, kContagens, checks::FilasQueCabem(*this, [](const ValoresEntrada& v) {
    return std::vector<checks::FilaNaPeca>{{18, "n", v.Real(18), "s", v.Real(22), v.Real(19), kPecaDosParafusos, v.Real(10)}};
  }));
}

void TfligCantoneiras::Loaded() {
  Tfpai::Loaded();
  Panel1 = Vincular<vcl::TPanel>(*this, "Panel1");
  im_1 = Vincular<vcl::TImage>(*this, "im_1");
  im_2 = Vincular<vcl::TImage>(*this, "im_2");
  im_bw = Vincular<vcl::TImage>(*this, "im_bw");
  im_parafuso = Vincular<vcl::TImage>(*this, "im_parafuso");
  cbx_exc = Vincular<vcl::TCheckBox>(*this, "cbx_exc");
  Label9 = Vincular<vcl::TLabel>(*this, "Label9");
  Label10 = Vincular<vcl::TLabel>(*this, "Label10");
  rotuloCantoneira = Vincular<vcl::TLabel>(*this, variante_.rotuloCantoneira);
  for (std::string_view legenda : kLegendasViga) Vincular<vcl::TLabel>(*this, legenda);
  for (std::string_view legenda : variante_.legendasApoio) Vincular<vcl::TLabel>(*this, legenda);
}

void TfligCantoneiras::AtualizarSolda(bool soldada) {
  im_bw->SetVisible(soldada);
  BitBtn2->SetEnabled(soldada);
  HabilitarSolda(soldada);
  im_parafuso->SetEnabled(!soldada);
}

// ----- Profiles and steels

void TfligCantoneiras::AtualizarOpcoes(int /*modo*/) { AtualizaDarozo(); }

void TfligCantoneiras::AtualizaDarozo() {
  struct Perfil {
    const vcl::TLabel* rotulo;
    const std::array<int, 4>& entradas;
    const std::array<std::string_view, 4>& legendas;
  };
  const Perfil perfis[] = {{lbl_perfil2, variante_.entradasApoio, variante_.legendasApoio},
                           {lbl_perfil1, kEntradasViga, kLegendasViga}};
  for (const Perfil& p : perfis) {
    const int codigo = TipoSecao(p.rotulo->Caption(), ConstrucaoAtual());
    for (int i = 0; i < 4; ++i)
      Find<vcl::TLabel>(p.legendas[i])->SetCaption(SimboloDimensao(i, codigo, ConstrucaoAtual()));
    BloquearDimensoes(codigo, Entrada(p.entradas[0]), Entrada(p.entradas[1]), Entrada(p.entradas[2]),
                      Entrada(p.entradas[3]), nullptr, ConstrucaoAtual());
  }
  for (const Perfil& p : perfis) {
    DicasDimensoes(p.rotulo, Entrada(p.entradas[0]), Entrada(p.entradas[1]), Entrada(p.entradas[2]),
                   Entrada(p.entradas[3]), nullptr, ConstrucaoAtual());
  }
}

void TfligCantoneiras::ListaElementos() {
  MostrarAco("");
  MostrarAco("Viga");
  MostrarAco(variante_.apoio);
  MostrarAco("Cantoneiras");
}

int TfligCantoneiras::SelecionarAcos() {
  Tfaco& aco = *DialogoAco();
  aco.LimparGrade();
  aco.MostrarElemento("Viga");
  aco.MostrarElemento(variante_.apoio);
  aco.MostrarElemento("Cantoneiras");
  aco.DefinirLinhas(3);
  aco.ShowModal();
  ListaElementos();
  return 1;
}

void TfligCantoneiras::SelecionarPerfil(int tag) {
  vcl::TLabel* rotulos[] = {lbl_perfil1, lbl_perfil2, rotuloCantoneira};
  if (tag >= 1 && tag <= 3) {
    vcl::TLabel* rotulo = rotulos[tag - 1];
    if (tag == 3)
      DefinirFamilias(*this, kFamiliasCantoneira);
    else
      DefinirFamilias(*this, variante_.familiasPerfil);
    CopiarDesignacao(areaPerfil[3], "cm");
    // The beam-to-beam form hands over an empty designation while none was chosen.
    if (variante_.forma == FormaCantoneiras::VigaViga)
      CopiarNomeSelecionado(areaPerfil[0], rotulo->Caption());
    else
      CopiarDesignacao(areaPerfil[0], rotulo->Caption());
    if (Execute(areaPerfil[0].data(), areaPerfil[1].data(), areaPerfil[3].data(), dimensoesPerfil.data(),
                familias.data(), "PADRAO") != 0) {
      rotulo->SetCaption(TextoCampo(areaPerfil[0]));
      if (tag == 3) {
        MostrarValor(dimensoesPerfil[0], Entrada(17));
        MostrarValor(dimensoesPerfil[3], Entrada(16));
        TratarAlteracao(Entrada(17), kTeclaAlteracao);
      } else {
        const std::array<int, 4>& entradas = tag == 1 ? kEntradasViga : variante_.entradasApoio;
        for (int i = 0; i < 4; ++i) MostrarValor(dimensoesPerfil[i], Entrada(entradas[i]));
      }
    }
  }
  AtualizarOpcoes(0);
}

// ----- Project keys

void TfligCantoneiras::CarregarDados(ini::TIniFile& arquivo) {
  const std::string s = "KXN" + std::to_string(variante_.tipoLigacao);
  lbl_perfil1->SetCaption(arquivo.ReadString(s, "p_viga", kTextoSelecionarPerfil));
  lbl_perfil2->SetCaption(arquivo.ReadString(s, "p_pilar", kTextoSelecionarPerfil));
  rotuloCantoneira->SetCaption(arquivo.ReadString(s, variante_.chaveCantoneira, kTextoSelecionarPerfil));
  if (variante_.forma == FormaCantoneiras::VigaViga) {
    // Exclusive buttons set one after the other: a file without these keys opens as welded.
    cbx_parafusada->SetChecked(arquivo.ReadBool(s, "cbx_pa", true));
    cbx_soldada->SetChecked(arquivo.ReadBool(s, "cbx_so", true));
  }
  cbx_exc->SetChecked(arquivo.ReadBool(s, "cbx_exc", false));
  for (std::string_view elemento : {std::string_view("Viga"), variante_.apoio, std::string_view("Cantoneiras")})
    DialogoAco()->AdicionarElemento(std::string(elemento));
  AtualizarOpcoes(0);
}

void TfligCantoneiras::SalvarDados(ini::TIniFile& arquivo) {
  const std::string s = "KXN" + std::to_string(variante_.tipoLigacao);
  arquivo.WriteString(s, "p_viga", lbl_perfil1->Caption());
  arquivo.WriteString(s, "p_pilar", lbl_perfil2->Caption());
  arquivo.WriteString(s, variante_.chaveCantoneira, rotuloCantoneira->Caption());
  if (variante_.forma == FormaCantoneiras::VigaViga) {
    arquivo.WriteBool(s, "cbx_pa", cbx_parafusada->Checked());
    arquivo.WriteBool(s, "cbx_so", cbx_soldada->Checked());
  }
  arquivo.WriteBool(s, "cbx_exc", cbx_exc->Checked());
}

// ----- Validation and completion

bool TfligCantoneiras::ValidarDados() {
  const ValoresEntrada& v = Valores();
  const auto valor = [&v](int n) { return v.Real(n); };
  const bool vigaViga = variante_.forma == FormaCantoneiras::VigaViga;
  const bool recorte = Recorte();
  const float rv = Zuz().rv;

  if (vcl::TEdit* forca = formulario::ForcaAbaixoDaMinima(*this, std::array{7})) {
    if (!ConfirmarValor(kMensagemForcaMinima, forca)) return false;
    if (vigaViga) forcaAceita_ = true;
  }
  // The beam-to-beam form warns once for the pair.
  if (vcl::TEdit* forca = vigaViga && !forcaAceita_ ? formulario::ForcaAbaixoDaMinima(*this, std::array{8}) : nullptr;
      forca != nullptr && !ConfirmarValor(kMensagemForcaMinima, forca))
    return false;
  if (std::trunc(valor(18)) <= 1.0f) return ConfirmarValor(kMensagemDoisParafusos, nullptr);
  {
    // The holes where the sheet drills them: on both legs of the angles and, bolted to the beam, on
    // its web.
    const FurosDaLigacao furos{valor(19), valor(18), valor(22), valor(20), valor(21), valor(61)};
    const VigaDaLigacao viga{valor(10), valor(11), recorte};
    constexpr EntradaDoSimbolo kEntradas[] = {{"s", 22}, {"e1", 20}, {"e2", 21}, {"L1", 61}};
    if (!RecusarFuros(*this,
                      RecusaFurosDasCantoneiras(furos, {valor(17), valor(16), valor(23)}, viga, Parafusada()),
                      kEntradas))
      return false;
  }

  const float d = valor(10), tf = valor(11), L1 = valor(61);
  const float e1 = valor(20), e2 = valor(21), s = valor(22), n = valor(18), t = valor(16);
  if (!recorte) {
    if (L1 < tf &&
        !ConfirmarValor("O valor de L1 deve ser maior que a espessura da mesa da viga.", Entrada(61)))
      return false;
  } else if (L1 < rv && !ConfirmarValor("O valor de L1 deve ser maior que a altura do recorte.", Entrada(61))) {
    return false;
  }
  const float alturaCantoneiras = L1 + e2 + (n - 1.0f) * s;
  if (d - tf < (recorte ? alturaCantoneiras : alturaCantoneiras - rv) &&
      !ConfirmarValor("Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.", Entrada(61)))
    return false;

  const float bordaMinima = DistanciaMinimaBorda(valor(19));
  if (bordaMinima > e1 &&
      !ConfirmarValor(formulario::MensagemBordaMinima("e1", ConstrucaoAtual()), Entrada(20)))
    return false;
  if (bordaMinima > e2 &&
      !ConfirmarValor(formulario::MensagemBordaMinima("e2", ConstrucaoAtual()), Entrada(21)))
    return false;
  const float bordaMaxima = std::min(12.0f * t, 150.0f);
  if (bordaMaxima < e1 && !ConfirmarValor("O valor de e1 esta acima de 12*tch ou 150 mm.", Entrada(20)))
    return false;
  if (bordaMaxima < e2 && !ConfirmarValor("O valor de e2 esta acima de 12*tch ou 150 mm.", Entrada(21)))
    return false;
  if (std::min(24.0f * t, 300.0f) < s &&
      !ConfirmarValor("O valor de s esta acima de 24*tch ou 300 mm.", Entrada(22)))
    return false;
  if (!Igual(e1, TabelaParafuso(valor(17), valor(19)), 0.0001f) &&
      !ConfirmarValor("O valor de e1 é fornecido por gabaritos de furação. Não é recomendado selecionar valores "
                      "diferentes.",
                      Entrada(20)))
    return false;
  if (NaAlmaDoPilar() && valor(13) + 20.0f > valor(14) - 2.0f * valor(15) &&
      !ConfirmarValor("A largura da mesa da viga é maior que a altura da alma do pilar.", BitBtn5))
    return false;
  return true;
}

void TfligCantoneiras::Reservado() {}

int TfligCantoneiras::EditAlterado(int n, int /*tecla*/) {
  const auto valor = [this](int k) { return ValorDigitado(*this, k); };
  // Every change of another input puts L1 back to its default.
  if (n != 61) Entrada(61)->SetText("75");
  if (n == 16) EscreverCompletado(*this, 6, valor(16));
  if (n == 17) {
    // The hole line of the angle's drilling gauge, at least the least distance to the edge.
    const float db = valor(19);
    EscreverCompletado(*this, 20, std::max(TabelaParafuso(valor(17), db), db * Zuz().distCentroFuroChapa));
  }
  if (n == 19) {
    const float db = valor(19);
    EscreverCompletado(*this, 21, db * Zuz().distCentroFuroChapa);
    EscreverCompletado(*this, 22, db * Zuz().distEntreFuros);
  }
  AposEditAlterado(n);
  return 1;
}

// ----- Other operations

void TfligCantoneiras::AtualizarUnidades() {
  Label9->SetCaption(TextoUnidade(true, false));
  Label10->SetCaption(Label9->Caption());
}

void TfligCantoneiras::CriarFlechas() {
  CriarFlecha(Entrada(18), 17);
  CriarFlecha(Entrada(19), 17);
  CriarFlecha(BitBtn6, 5);
}

void TfligCantoneiras::Fechar() { Close(); }

// ----- Calculation and report

bool TfligCantoneiras::Calcular() {
  ValoresEntrada& v = Valores();
  const bool vigaViga = variante_.forma == FormaCantoneiras::VigaViga;

  OpcoesCantoneiras o;
  o.forma = variante_.forma;
  o.soldada = Soldada();
  o.recorte = Recorte();
  o.excentricidade = cbx_exc->Checked();
  o.naAlmaDoPilar = NaAlmaDoPilar();
  o.rosca = cbx_rosca->Checked();
  o.atrito = Zuz().ila;
  o.ca = Zuz().ca;

  const AcoElemento viga = AcoDoElemento(*this, "Viga");
  const AcoElemento apoio = AcoDoElemento(*this, variante_.apoio);
  const AcoElemento cantoneiras = AcoDoElemento(*this, "Cantoneiras");
  const AcosCantoneirasMPa acos{{viga.fy, viga.fu}, {apoio.fy, apoio.fu}, {cantoneiras.fy, cantoneiras.fu}};
  const DadosCantoneiras d = LerDadosCantoneiras(v, acos, variante_.forma, TextoUnidade(true, false), Zuz().rv,
                                                 Zuz().rh, Label36->Caption());

  EscritorRelatorio e(*this, OpcoesEscrita{vigaViga ? Formulario::Tflig5vv : Formulario::Tflig5, vigaViga});
  e.Cabecalho(std::string(TituloRelatorio()), kParagrafoCabecalho);
  AdicionarFiguraRelatorio();
  e.DadosDeEntrada();

  const auto mm = [&](int n) { return e.ValorMm(v.Real(n)); };
  const auto mpa = [&](int n) { return e.ValorMPa(v.Real(n)); };
  e.TabelaRelatorio(TituloSolicitacoes(), {{"Esforço normal atuante na viga(Nsd)", ForcaDigitada(d.Nsd)},
                                                {"Esforço cortante atuante na viga(Vsd)", ForcaDigitada(d.Vsd)}});
  if (o.soldada) {
    e.TabelaRelatorio("Solda", {{vigaViga ? "Eletrodo" : "Tipo", lbl_solda->Caption()},
                                {"Tensão de ruptura da solda(fw)", mpa(5)},
                                {"Espessura da perna da solda(bw)", mm(6)}});
  }
  e.TabelaRelatorio("Parafusos", {{"Tipo", Label36->Caption()},
                                  {"Tensão de escoamento do parafuso(fy)", mpa(3)},
                                  {"Tensão de ruptura dos parafusos(fu)", mpa(4)},
                                  {"Diâmetro", mm(19)},
                                  {"Número de parafusos em cada aba da cantoneira(n)",
                                   FormatarValorDoRelatorio(v.Real(18))},
                                  {"Rosca inclusa no plano de corte", TextoSimNao(o.rosca)}});
  e.TabelaRelatorio(
      "Espaçamenos",
      {{"Distância horizontal entre a borda da cantoneira e o centro do primeiro furo(e1)", mm(20)},
       {"Distância vertical entre a borda da cantoneira e o centro do primeiro furo(e2)", mm(21)},
       {"Espaçamento vertical entre furos(s)", mm(22)}});
  const auto tabelaPerfil = [&](const char* titulo, const vcl::TLabel* rotulo, int linha, const AcoElemento& aco) {
    e.TabelaRelatorio(titulo, {{"Perfil", rotulo->Caption()},
                               {"Aço", AcoDaGrade(*this, linha)},
                               {"Tensão de escoamento(fy)", e.ValorMPa(aco.fy)},
                               {"Tensão de ruptura(fu)", e.ValorMPa(aco.fu)}});
  };
  tabelaPerfil("Viga", lbl_perfil1, 0, viga);
  if (!vigaViga) tabelaPerfil("Pilar", lbl_perfil2, 1, apoio);
  tabelaPerfil(vigaViga ? "Cantoneira" : "Cantoneiras", rotuloCantoneira, 2, cantoneiras);
  if (vigaViga) tabelaPerfil("Viga de apoio", lbl_perfil2, 1, apoio);

  std::vector<LinhaTabela> resumo;
  if (o.soldada) resumo.push_back({"Solda", lbl_solda->Caption()});
  resumo.push_back({"Viga", lbl_perfil1->Caption()});
  resumo.push_back({vigaViga ? "Apoio" : "Pilar", lbl_perfil2->Caption()});
  resumo.push_back({"Cantoneira", rotuloCantoneira->Caption()});
  resumo.push_back({"Parafusos", FormatarValorDoRelatorio(v.Real(18)) + "x" + FormatarValorDoRelatorio(v.Real(19)) +
                                     " mm " + " do tipo " + Label36->Caption()});
  resumo.push_back({"Esforço normal atuante(Nsd)", ForcaDigitada(d.Nsd)});
  resumo.push_back({"Esforço cortante atuante(Vsd)", ForcaDigitada(d.Vsd)});
  e.TabelaResumo(resumo);

  CalculoCantoneiras calculo(d, o);
  e.Executar(RoteiroCantoneiras(o, d), calculo);
  return true;
}

}  // namespace pelvarn::web_cleat
