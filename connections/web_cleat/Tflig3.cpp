#include "connections/web_cleat/Tflig3.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/core/Construcao.h"
#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "connections/web_cleat/Calculo.h"
#include "connections/web_cleat/Dados.h"
#include "connections/web_cleat/EscritaRelatorio.h"
#include "connections/web_cleat/Formularios.h"
#include "connections/web_cleat/FurosNaLigacao.h"
#include "connections/web_cleat/Roteiro.h"
#include "platform/text/NumberText.h"

namespace pelvarn::web_cleat {

namespace {

constexpr const char* kSecao = "KXN3";

// Controls enabled by the options (AtualizaOpcoes).
constexpr std::string_view kSoParafusada[] = {
    "Edit27", "Edit28", "Edit30", "Edit31", "Edit32", "Edit3", "Edit4", "Edit61",
    "BitBtn3", "cbx_rosca", "cbx_1l", "cbx_2l", "im_parafuso", "Label36",
    "lbl_n", "lbl_s", "lbl_db", "lbl_e1", "lbl_e2", "lbl_fy", "lbl_fu",
    "lbl_mm_s", "lbl_mm_db", "lbl_mm_e1", "lbl_mm_e2", "lbl_mpa_fy", "lbl_mpa_fu"};
constexpr std::string_view kSoDuasLinhas[] = {"Edit29", "lbl_g", "lbl_mm_g"};
constexpr std::string_view kSoVigaViga[] = {"Edit14", "Edit15", "Edit16", "Edit17", "BitBtn4", "Label74",
                                            "lbl_viga_apoio", "lbl_apoio_d", "lbl_apoio_bf", "lbl_apoio_tf",
                                            "lbl_apoio_tw"};
constexpr std::string_view kSoVigaPilar[] = {"Edit24", "Edit44", "Edit25", "Edit26", "BitBtn8", "Label79",
                                             "lbl_pilar", "lbl_pilar_d", "lbl_pilar_bf", "lbl_pilar_tf",
                                             "lbl_pilar_tw", "Edit62"};
constexpr std::string_view kSoSoldada[] = {"Edit6", "lbl_bw", "lbl_mm_bw"};

// The bolts of the cleat's line (bolted only: its input is disabled on a welded cleat).
constexpr checks::ContagemDigitada kContagens[] = {{27, "O número de parafusos (n)"}};
constexpr std::string_view kSempre[] = {"Edit18"};

// The connection pictures: beam on beam by joint and bottom cope, beam on column by joint and face.
struct FiguraLigacao {
  bool vigaViga;
  bool soldada;
  bool recorteOuMesa;  // beam on beam: bottom cope; beam on column: column flange
  std::string_view arquivo;
};
constexpr FiguraLigacao kFigurasLigacao[] = {
    {true, false, true, "zuz3vv_Cri_par.bmp"},    {true, false, false, "zuz3vv_Sri_par.bmp"},
    {true, true, true, "zuz3vv_Cri_sol.bmp"},     {true, true, false, "zuz3vv_Sri_sol.bmp"},
    {false, false, false, "zuz3vp_alma_par.bmp"}, {false, false, true, "zuz3vp_mesa_par.bmp"},
    {false, true, false, "zuz3vp_alma_sol.bmp"},  {false, true, true, "zuz3vp_mesa_sol.bmp"},
};

// The titles of the report by the same options, with their paragraph styles.
struct TituloLigacao {
  bool vigaViga;
  bool soldada;
  bool recorteOuMesa;
  std::string_view titulo;
  int paragrafo;
};
constexpr TituloLigacao kTitulos[] = {
    {true, true, true, "LIGAÇÃO VIGA-VIGA COM UMA TALA DE ALMA SOLDADA COM RECORTE EM AMBAS EXTREMIDADES.", 4},
    {true, true, false, "LIGAÇÃO VIGA-VIGA COM UMA TALA DE ALMA SOLDADA COM RECORTE SUPERIOR.", 4},
    {true, false, true, "LIGAÇÃO VIGA-VIGA COM UMA TALA DE ALMA PARAFUSADA COM RECORTE EM AMBAS EXTREMIDADES.", 4},
    {true, false, false, "LIGAÇÃO VIGA-VIGA COM UMA TALA DE ALMA PARAFUSADA COM RECORTE SUPERIOR.", 4},
    {false, true, false, "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA SOLDADA CHEGANDO NA ALMA DO PILAR.", 4},
    {false, true, true, "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA SOLDADA CHEGANDO NA MESA DO PILAR.", 0},
    {false, false, false, "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA PARAFUSADA CHEGANDO NA ALMA DO PILAR.", 0},
    {false, false, true, "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA PARAFUSADA CHEGANDO NA MESA DO PILAR.", 0},
};

// The profiles of the form: designation label, the four dimension inputs and their captions.
struct PerfilFormulario {
  int tag;  // of its profile button
  std::string_view rotulo;
  int entradas[4];  // depth, flange width, flange thickness, web thickness
  std::string_view legendas[4];
};
constexpr PerfilFormulario kPerfis[] = {
    {1, "Label73", {10, 11, 12, 13}, {"lbl_viga_d", "lbl_viga_bf", "lbl_viga_tf", "lbl_viga_tw"}},
    {2, "Label74", {14, 15, 16, 17}, {"lbl_apoio_d", "lbl_apoio_bf", "lbl_apoio_tf", "lbl_apoio_tw"}},
    {3, "Label79", {24, 44, 25, 26}, {"lbl_pilar_d", "lbl_pilar_bf", "lbl_pilar_tf", "lbl_pilar_tw"}},
};
// The families the profile library offers for beams and columns.
constexpr int kFamiliasPerfil[] = {38, 40, 41, 42, 43};

const PerfilFormulario* PerfilDoBotao(int tag) {
  for (const PerfilFormulario& p : kPerfis)
    if (p.tag == tag) return &p;
  return nullptr;
}

std::string TextoSimNao(bool sim) { return sim ? "SIM" : "NÂO"; }

// The text without its leading and trailing blanks.
std::string Aparado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

// ----- Construction

Tflig3::Tflig3(vcl::TComponent* owner) : Tfpai(owner) {
  // The bolts of the cleat stand s apart down the beam's height d.
  checks::RecusarContagensImpossiveis(*this, kContagens, checks::FilasQueCabem(*this, [this](const ValoresEntrada& v) {
    return Parafusada() ? std::vector<checks::FilaNaPeca>{{27, "n", v.Real(27), "s", v.Real(28), v.Real(30),
                                                           kPecaDosParafusos, v.Real(10)}}
                        : std::vector<checks::FilaNaPeca>{};
  }));
  LoadFromResource("Tflig3");
  SetClientWidth(957);
  SetClientHeight(616);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  InicializarForm();
  cbx_vpClick(nullptr);
  if (EntradaVazia(*this, 18)) Entrada(18)->SetText("15");
  if (EntradaVazia(*this, 62)) Entrada(62)->SetText("90");

  for (vcl::TImage* imagem : {im_1, im_2}) {
    imagem->Show();
    imagem->SetAlign(vcl::alClient);
  }
  for (vcl::TImage* overlay : {im_3, im_4}) {
    overlay->SetAlign(vcl::alNone);
    overlay->SetAutoSize(true);
  }
  CarregarImagem(im_3, 0, 0, "Zuz3_par_1L.bmp");
  CarregarImagem(im_4, 0, 0, "Zuz3_par_2L.bmp");

  cbx_vpClick(nullptr);
  for (vcl::TControl* angulo : std::initializer_list<vcl::TControl*>{Label91, Label94, Label95, Entrada(62)})
    angulo->Show();

  AbrirProjetoPendente(*this, owner);
  ListaElementos();
  LiberarEntradas();
  AtualizaDarozo();
  DefinirModificado(false);
}

void Tflig3::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tflig3::FormCreate);
  table.Add("cbx_vpClick", this, &Tflig3::cbx_vpClick);
}

void Tflig3::Loaded() {
  Tfpai::Loaded();
  Panel1 = Vincular<vcl::TPanel>(*this, "Panel1");
  im_1 = Vincular<vcl::TImage>(*this, "im_1");
  im_2 = Vincular<vcl::TImage>(*this, "im_2");
  im_3 = Vincular<vcl::TImage>(*this, "im_3");
  im_4 = Vincular<vcl::TImage>(*this, "im_4");
  im_parafuso = Vincular<vcl::TImage>(*this, "im_parafuso");
  cbx_vv = Vincular<vcl::TRadioButton>(*this, "cbx_vv");
  cbx_vp = Vincular<vcl::TRadioButton>(*this, "cbx_vp");
  cbx_alma = Vincular<vcl::TRadioButton>(*this, "cbx_alma");
  cbx_mesa = Vincular<vcl::TRadioButton>(*this, "cbx_mesa");
  cbx_1l = Vincular<vcl::TRadioButton>(*this, "cbx_1l");
  cbx_2l = Vincular<vcl::TRadioButton>(*this, "cbx_2l");
  BitBtn7 = Vincular<vcl::TBitBtn>(*this, "BitBtn7");
  BitBtn8 = Vincular<vcl::TBitBtn>(*this, "BitBtn8");
  Label9 = Vincular<vcl::TLabel>(*this, "Label9");
  Label10 = Vincular<vcl::TLabel>(*this, "Label10");
  Label14 = Vincular<vcl::TLabel>(*this, "Label14");
  Label73 = Vincular<vcl::TLabel>(*this, "Label73");
  Label74 = Vincular<vcl::TLabel>(*this, "Label74");
  Label77 = Vincular<vcl::TLabel>(*this, "Label77");
  Label79 = Vincular<vcl::TLabel>(*this, "Label79");
  Label91 = Vincular<vcl::TLabel>(*this, "Label91");
  Label94 = Vincular<vcl::TLabel>(*this, "Label94");
  Label95 = Vincular<vcl::TLabel>(*this, "Label95");
  Label111 = Vincular<vcl::TLabel>(*this, "Label111");
  for (const PerfilFormulario& p : kPerfis)
    for (std::string_view legenda : p.legendas) Vincular<vcl::TLabel>(*this, legenda);
}

void Tflig3::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

bool Tflig3::Parafusada() const { return cbx_parafusada->Checked(); }
bool Tflig3::VigaViga() const { return cbx_vv->Checked(); }

// ----- Options

void Tflig3::cbx_vpClick(vcl::TObject* /*Sender*/) {
  // The settings dialog offers the cope clearances rv and rh only while the beam meets a beam.
  DefinirFlagTipo3(VigaViga() ? 1 : 0);
  cbx_recorte->SetEnabled(VigaViga());
  cbx_alma->SetEnabled(!VigaViga());
  cbx_mesa->SetEnabled(!VigaViga());
  AtualizaOpcoes();
  // The options ask for the completion of the cleat width.
  TratarAlteracao(Entrada(29), kTeclaCompletar);
  AtualizaDarozo();
}

void Tflig3::RecorteAutomatico() {
  if (!VigaViga()) return;
  const float dApoio = ValorDigitado(*this, 14);
  const float tfApoio = ValorDigitado(*this, 16);
  const float d = ValorDigitado(*this, 10);
  cbx_recorte->SetChecked(!(dApoio - tfApoio - Zuz().rh > d));
}

void Tflig3::AtualizaOpcoes() {
  RecorteAutomatico();

  const bool vv = VigaViga();
  const bool soldada = cbx_soldada->Checked();
  const bool recorteOuMesa = vv ? cbx_recorte->Checked() : cbx_mesa->Checked();
  std::string_view figura;
  for (const FiguraLigacao& f : kFigurasLigacao)
    if (f.vigaViga == vv && f.soldada == soldada && f.recorteOuMesa == recorteOuMesa) figura = f.arquivo;

  // The bolt lines are drawn over the cleat of the picture.
  if (!soldada) {
    int left = 65;
    int top = cbx_recorte->Checked() ? 53 : 61;
    if (!vv) {
      left = cbx_alma->Checked() ? 261 : 277;
      top = cbx_alma->Checked() ? 59 : 57;
    }
    im_3->SetLeft(left);
    im_3->SetTop(top);
  }
  im_4->SetLeft(im_3->Left());
  im_4->SetTop(im_3->Top());
  im_3->SetVisible(cbx_1l->Checked() && cbx_1l->Enabled());
  im_4->SetVisible(cbx_2l->Checked() && cbx_2l->Enabled());
  TrocarImagem(im_1, im_2, figura);

  const bool parafusada = Parafusada();
  HabilitarControles(*this, kSoParafusada, parafusada);
  HabilitarControles(*this, kSoDuasLinhas, parafusada && cbx_2l->Checked());
  HabilitarControles(*this, kSoVigaViga, vv);
  HabilitarControles(*this, kSoVigaPilar, !vv);
  HabilitarControles(*this, kSoSoldada, soldada);
  HabilitarControles(*this, kSempre, true);

  if (vv)
    Label14->SetCaption("Tala - Alma da Viga de apoio");
  else if (cbx_alma->Checked())
    Label14->SetCaption("Tala - Alma do Pilar");
  else
    Label14->SetCaption("Tala - Mesa do Pilar");
}

void Tflig3::AtualizaDarozo() {
  if (!Carregado()) return;
  HabilitarCampo(Entrada(61), true);

  // The column first, then the beam and the supporting beam.
  for (const PerfilFormulario* p : {&kPerfis[2], &kPerfis[0], &kPerfis[1]}) {
    const vcl::TLabel* rotulo = Find<vcl::TLabel>(p->rotulo);
    const int codigo = TipoSecao(rotulo->Caption(), ConstrucaoAtual());
    vcl::TEdit* e[4];
    for (int i = 0; i < 4; ++i) {
      e[i] = Entrada(p->entradas[i]);
      Find<vcl::TLabel>(p->legendas[i])->SetCaption(SimboloDimensao(i, codigo, ConstrucaoAtual()));
    }
    BloquearDimensoes(codigo, e[0], e[1], e[2], e[3], nullptr, ConstrucaoAtual());
  }
  // The support that is not in use keeps its inputs disabled.
  const bool vv = VigaViga();
  for (int n : kPerfis[vv ? 2 : 1].entradas) HabilitarCampo(Entrada(n), false);
  if (vv) HabilitarCampo(Entrada(62), false);

  for (const PerfilFormulario& p : kPerfis) {
    DicasDimensoes(Find<vcl::TLabel>(p.rotulo), Entrada(p.entradas[0]), Entrada(p.entradas[1]),
                   Entrada(p.entradas[2]), Entrada(p.entradas[3]), nullptr, ConstrucaoAtual());
  }
  Label111->SetCaption(vv ? "Espaçamento Viga-Viga" : "Espaçamento Viga-Pilar");
  AtualizaOpcoes();
  ListaElementos();
}

void Tflig3::ListaElementos() {
  MostrarAco("");
  MostrarAco("Viga");
  MostrarAco(VigaViga() ? "Viga de apoio" : "Pilar");
  MostrarAco("Tala");
  AjustarGradeAco();
}

// ----- Virtual operations

void Tflig3::AtualizarUnidades() {
  Label9->SetCaption(TextoUnidade(true, false));
  Label10->SetCaption(Label9->Caption());
}

void Tflig3::CriarFlechas() {
  CriarFlecha(Entrada(23), 17);
  CriarFlecha(Entrada(27), 13);
  CriarFlecha(Entrada(30), 17);
  CriarFlecha(BitBtn4, 5);
  CriarFlecha(BitBtn5, 5);
  CriarFlecha(BitBtn8, 5);
}

void Tflig3::SelecionarPerfil(int tag) {
  if (const PerfilFormulario* p = PerfilDoBotao(tag)) {
    vcl::TLabel* rotulo = Find<vcl::TLabel>(p->rotulo);
    CopiarDesignacao(areaPerfil[0], rotulo->Caption());
    CopiarDesignacao(areaPerfil[3], "cm");
    DefinirFamilias(*this, kFamiliasPerfil);
    if (Execute(areaPerfil[0].data(), areaPerfil[1].data(), areaPerfil[3].data(), dimensoesPerfil.data(),
                familias.data(), "PADRAO") != 0) {
      rotulo->SetCaption(TextoCampo(areaPerfil[0]));
      for (int i = 0; i < 4; ++i) MostrarValor(dimensoesPerfil[i], Entrada(p->entradas[i]));
    }
  }
  AtualizaOpcoes();
  AtualizaDarozo();
}

void Tflig3::CarregarDados(ini::TIniFile& arquivo) {
  Label73->SetCaption(arquivo.ReadString(kSecao, "p_viga", kTextoSelecionarPerfil));
  Label74->SetCaption(arquivo.ReadString(kSecao, "p_apoio", kTextoSelecionarPerfil));
  Label79->SetCaption(arquivo.ReadString(kSecao, "p_pilar", kTextoSelecionarPerfil));
  // Each pair: the key checks one button, its partner gets the opposite.
  (arquivo.ReadBool(kSecao, "cbx_vv", true) ? cbx_vv : cbx_vp)->SetChecked(true);
  cbx_recorte->SetChecked(arquivo.ReadBool(kSecao, "cbx_recorte", false));
  (arquivo.ReadBool(kSecao, "cbx_alma", true) ? cbx_alma : cbx_mesa)->SetChecked(true);
  (arquivo.ReadBool(kSecao, "cbx_1l", true) ? cbx_1l : cbx_2l)->SetChecked(true);
  Entrada(62)->SetText(text::FloatToStr(arquivo.ReadFloat(kSecao, "Edit62", 90.0)));

  for (const char* elemento : {"Coluna", "Viga", "Viga de apoio", "Pilar", "Tala"})
    DialogoAco()->AdicionarElemento(elemento);
  AtualizaDarozo();
}

void Tflig3::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, "p_viga", Label73->Caption());
  arquivo.WriteString(kSecao, "p_apoio", Label74->Caption());
  arquivo.WriteString(kSecao, "p_pilar", Label79->Caption());
  arquivo.WriteBool(kSecao, "cbx_vv", cbx_vv->Checked());
  arquivo.WriteBool(kSecao, "cbx_recorte", cbx_recorte->Checked());
  arquivo.WriteBool(kSecao, "cbx_alma", cbx_alma->Checked());
  arquivo.WriteBool(kSecao, "cbx_1l", cbx_1l->Checked());
  // A text that is no number is kept by the input list only: saving must not fail on it.
  try {
    arquivo.WriteFloat(kSecao, "Edit62", TextoParaReal(Aparado(Entrada(62)->Text())));
  } catch (const text::ConvertError&) {
  }
}

bool Tflig3::ValidarDados() {
  const ValoresEntrada& v = Valores();
  const auto valor = [&v](int n) { return v.Real(n); };

  if (vcl::TEdit* forca = forcaAceita_ ? nullptr : formulario::ForcaAbaixoDaMinima(*this, std::array{7, 8})) {
    if (!ConfirmarValor(kMensagemForcaMinima, forca)) return false;
    forcaAceita_ = true;
  }
  const bool parafusada = Parafusada();
  if (parafusada && std::trunc(valor(27)) <= 1.0f) return ConfirmarValor(kMensagemDoisParafusos, nullptr);
  if (parafusada) {
    // The holes where the sheet drills them: on the cleat and on the beam's web.
    const FurosDaLigacao furos{valor(30), valor(27), valor(28), valor(31), valor(32), valor(61),
                               cbx_2l->Checked() ? 2 : 1, valor(29)};
    const VigaDaLigacao viga{valor(10), valor(12), VigaViga() && cbx_recorte->Checked()};
    constexpr EntradaDoSimbolo kEntradas[] = {{"s", 28}, {"g", 29}, {"e1", 31}, {"e2", 32},
                                              {"ht", 21}, {"Lt", 22}, {"L1", 61}};
    if (!RecusarFuros(*this, RecusaFurosDaTala(furos, {valor(21), valor(22), valor(18)}, viga), kEntradas))
      return false;
  }

  if (!VigaViga() && cbx_alma->Checked() && valor(11) + 20.0f > valor(24) - 2.0f * valor(25) &&
      !ConfirmarValor("A largura da mesa da viga é maior que a altura da alma do pilar.", BitBtn5))
    return false;
  const float bordaMinima = DistanciaMinimaBorda(valor(30));
  if (bordaMinima > valor(31) &&
      !ConfirmarValor(formulario::MensagemBordaMinima("e1", ConstrucaoAtual()), Entrada(31)))
    return false;
  if (bordaMinima > valor(32) &&
      !ConfirmarValor(formulario::MensagemBordaMinima("e2", ConstrucaoAtual()), Entrada(32)))
    return false;
  if (valor(61) < valor(12) &&
      !ConfirmarValor("O valor de L1 deve ser maior que a espessura da mesa superior da viga.", Entrada(61)))
    return false;
  if (!parafusada) return true;

  if (valor(10) - valor(12) < valor(61) + valor(32) + (valor(27) - 1.0f) * valor(28) &&
      !ConfirmarValor("Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.", Entrada(61)))
    return false;
  const float bordaMaxima = std::min(12.0f * valor(23), 150.0f);
  if (bordaMaxima < valor(31) && !ConfirmarValor("O valor de e1 esta acima de 12*tch ou 150 mm.", Entrada(31)))
    return false;
  if (bordaMaxima < valor(32) && !ConfirmarValor("O valor de e2 esta acima de 12*tch ou 150 mm.", Entrada(32)))
    return false;
  const float espacamentoMaximo = std::min(24.0f * valor(23), 300.0f);
  if (espacamentoMaximo < valor(28) &&
      !ConfirmarValor("O valor de s esta acima de 24*tch ou 300 mm.", Entrada(28)))
    return false;
  if (cbx_2l->Checked() && espacamentoMaximo < valor(29) &&
      !ConfirmarValor("O valor de g esta acima de 24*tch ou 300 mm.", Entrada(29)))
    return false;
  return true;
}

int Tflig3::EditAlterado(int n, int /*tecla*/) {
  const auto valor = [this](int k) { return ValorDigitado(*this, k); };
  const auto em = [n](std::initializer_list<int> lista) {
    for (int k : lista)
      if (k == n) return true;
    return false;
  };
  const bool parafusada = Parafusada();
  const bool duasLinhas = cbx_2l->Checked();

  if (n != 61 && EntradaVazia(*this, 61)) Entrada(61)->SetText("75");
  if (em({10, 12, 14, 16})) RecorteAutomatico();
  if (n == 23) {
    // Both weld legs take the cleat thickness.
    EscreverCompletado(*this, 6, valor(23));
    EscreverCompletado(*this, 20, valor(23));
  }
  if (n == 30) {
    const float db = valor(30);
    EscreverCompletado(*this, 31, db * Zuz().distCentroFuroChapa);
    EscreverCompletado(*this, 32, db * Zuz().distCentroFuroChapa);
    EscreverCompletado(*this, 28, db * Zuz().distEntreFuros);
    if (duasLinhas) EscreverCompletado(*this, 29, 3.0f * db);
  }
  // The cleat height.
  if (parafusada && em({27, 28, 32})) {
    EscreverCompletado(*this, 21, 2.0f * valor(32) + (valor(27) - 1.0f) * valor(28));
  } else if (!parafusada && em({6, 10, 12})) {
    EscreverCompletado(*this, 21, valor(10) - 2.0f * valor(12) - 2.0f * Zuz().rv - 2.0f * valor(6));
  }
  // The cleat width.
  if (parafusada && em({18, 29, 30, 31})) {
    const float Lt = 2.0f * valor(30) + valor(31) + valor(18);
    EscreverCompletado(*this, 22, duasLinhas ? Lt + valor(29) : Lt);
  } else if (!parafusada && n == 21) {
    EscreverCompletado(*this, 22, 0.5f * valor(21));
  }
  return 1;
}

void Tflig3::Fechar() { Close(); }

int Tflig3::SelecionarAcos() {
  RecarregarElementos();
  DialogoAco()->DefinirLinhas(4);
  DialogoAco()->ShowModal();
  ListaElementos();
  return 1;
}

void Tflig3::LiberarEntradas() {
  LiberarEntradasDaConstrucao(*this);
  AtualizaOpcoes();
  AtualizaDarozo();
  cbx_vpClick(nullptr);
}

// ----- Calculation and report

void Tflig3::AdicionarImagemRelatorio() {
  const vcl::TImage* base = im_2->Visible() ? im_2 : im_1->Visible() ? im_1 : nullptr;
  if (base == nullptr) return;
  AdicionarFiguraComposta(*base, base->Picture().Width(), base->Picture().Height(),
                          {ComoMostrada(im_3), ComoMostrada(im_4)});
}

bool Tflig3::Calcular() {
  ValoresEntrada& v = Valores();
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, 0);

  OpcoesTflig3 o;
  o.vigaViga = VigaViga();
  o.mesaPilar = cbx_mesa->Checked();
  o.soldada = cbx_soldada->Checked();
  o.duasLinhas = cbx_2l->Checked();
  o.recorte = cbx_recorte->Checked();
  o.rosca = cbx_rosca->Checked();
  o.atrito = Zuz().ila;
  o.ca = Zuz().ca;
  o.construcao = ConstrucaoAtual();

  const AcoElemento viga = AcoDoElemento(*this, "Viga");
  const AcoElemento apoio = AcoDoElemento(*this, o.vigaViga ? "Viga de apoio" : "Pilar");
  const AcoElemento tala = AcoDoElemento(*this, "Tala");
  AcosTflig3MPa acos;
  acos.viga = {viga.fy, viga.fu};
  (o.vigaViga ? acos.vigaApoio : acos.pilar) = {apoio.fy, apoio.fu};
  acos.tala = {tala.fy, tala.fu};
  const DadosTflig3 d =
      LerDadosTflig3(v, acos, o, TextoUnidade(true, false), Zuz().rv, Zuz().rh, textoParafuso);

  EscritorRelatorio e(*this, OpcoesEscrita{Formulario::Tflig3, o.vigaViga, o.duasLinhas, o.construcao});

  // Head, title and picture.
  const bool recorteOuMesa = o.vigaViga ? o.recorte : o.mesaPilar;
  for (const TituloLigacao& t : kTitulos) {
    if (t.vigaViga == o.vigaViga && t.soldada == o.soldada && t.recorteOuMesa == recorteOuMesa) {
      e.Cabecalho(std::string(t.titulo), t.paragrafo);
      break;
    }
  }
  AdicionarImagemRelatorio();
  e.DadosDeEntrada();

  // The data echo: the inputs as typed, the forces in the display unit (no text in a report
  // nobody keeps).
  const auto mm = [&](int n) { return e.ValorMm(v.Real(n)); };
  const auto mpa = [&](int n) { return e.ValorMPa(v.Real(n)); };
  const auto mm_ = [&](int n, const vcl::TLabel* grupo) { return e.ValorMm(v.Real(n)) + " " + grupo->Caption(); };
  e.TabelaRelatorio(TituloSolicitacoes(), {{"Esforço normal atuante na viga(Nsd)", ForcaDigitada(d.Nsd)},
                                                {"Esforço cortante atuante na viga(Vsd)", ForcaDigitada(d.Vsd)}});
  std::vector<LinhaTabela> solda = {{"Eletrodo", lbl_solda->Caption()},
                                    {"Tensão de ruptura da solda(fw)", mpa(5)}};
  if (o.soldada) solda.push_back({"Espessura da perna da solda(bw)", mm_(6, Label77)});
  solda.push_back({"Espessura da perna da solda(bw)", mm_(20, Label14)});
  e.TabelaRelatorio("Solda", solda);
  e.TabelaRelatorio("Tala", {{"Altura da tala(ht)", mm(21)},
                             {"Largura da tala(Lt)", mm(22)},
                             {"Espessura da tala(tt)", mm(23)},
                             {"Aço", AcoDaGrade(*this, 2)},
                             {"Tensão de escoamento(fy)", e.ValorMPa(tala.fy)},
                             {"Tensão de ruptura(fu)", e.ValorMPa(tala.fu)}});
  const auto tabelaPerfil = [&](const char* titulo, const vcl::TLabel* rotulo, int linha, const AcoElemento& aco) {
    e.TabelaRelatorio(titulo, {{"Perfil", rotulo->Caption()},
                               {"Aço", AcoDaGrade(*this, linha)},
                               {"Tensão de escoamento(fy)", e.ValorMPa(aco.fy)},
                               {"Tensão de ruptura(fu)", e.ValorMPa(aco.fu)}});
  };
  if (!o.vigaViga) tabelaPerfil("Pilar", Label79, 1, apoio);
  tabelaPerfil("Viga", Label73, 0, viga);
  if (o.vigaViga) tabelaPerfil("Viga de apoio", Label74, 1, apoio);
  if (!o.soldada) {
    std::vector<LinhaTabela> parafusos = {
        {"Tipo", Label36->Caption()},
        {"Tensão de escoamento do parafuso(fy)", mpa(3)},
        {"Tensão de ruptura dos parafusos(fu)", mpa(4)},
        {"Diâmetro", mm(30)},
        {"Número de parafusos(n)", FormatarValorDoRelatorio(v.Real(27))},
        {"Rosca inclusa no plano de corte", TextoSimNao(o.rosca)},
        {"Distância horizontal entre furos e borda(e1)", mm(31)},
        {"Disância vertical entre furo e borda(e2)", mm(32)},
        {"Espaçamento vertical entre furos(s)", mm(28)}};
    if (o.duasLinhas) parafusos.push_back({"Espaçamento horizontal entre as linhas de parafusos(g)", mm(29)});
    parafusos.push_back({"Linhas de parafusos", o.duasLinhas ? "2 linha de parafusos" : "1 linha de parafusos"});
    e.TabelaRelatorio("Parafusos", parafusos);
  }

  std::vector<LinhaTabela> resumo = {{"Solda", lbl_solda->Caption()},
                                     {"Viga", Label73->Caption()},
                                     {o.vigaViga ? "Viga de apoio" : "Pilar",
                                      (o.vigaViga ? Label74 : Label79)->Caption()}};
  if (!o.soldada) {
    resumo.push_back({"Parafusos", FormatarValorDoRelatorio(v.Real(27)) + "x" + FormatarValorDoRelatorio(v.Real(30)) +
                                       " mm " + " do tipo " + Label36->Caption()});
  }
  resumo.push_back({"Tala", FormatarValorDoRelatorio(v.Real(21)) + "x" + FormatarValorDoRelatorio(v.Real(22)) + "x" +
                                FormatarValorDoRelatorio(v.Real(23)) + " mm "});
  resumo.push_back({"Esforço normal atuante(Nsd)", ForcaDigitada(d.Nsd)});
  resumo.push_back({"Esforço cortante atuante(Vsd)", ForcaDigitada(d.Vsd)});
  e.TabelaResumo(resumo);

  CalculoTflig3 calculo(d, o);
  e.Executar(RoteiroTflig3(o, d), calculo);
  return true;
}

}  // namespace pelvarn::web_cleat
