#include "connections/splice_iu/F_emuu.h"

#include <array>

#include "app/checks/Emenda.h"
#include "app/core/Controles.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"
#include "connections/splice_iu/Emuu.h"
#include "connections/splice_iu/Comum.h"

namespace pelvarn::splice_iu {

namespace {

constexpr std::string_view kSecao = "KXN32";
constexpr int kLarguraCliente = 762;
constexpr int kAlturaCliente = 566;

constexpr std::array<std::string_view, 2> kElementos = {"Perfil", "Talas"};
constexpr std::array<int, 2> kFamiliasPerfilU = {32, 0};

namespace en {
constexpr int Nsd = 7, d = 10, bf = 11, tf = 12, tw = 13, dbw = 14, dbm = 15, sw = 16, swv = 17, ttw = 18, sm = 19,
              em = 20, emv = 21, ttm = 22, ewv = 23, ew = 24, gm = 32, gw = 54;
}  // namespace en

constexpr int kEntradasForca[] = {en::Nsd};

using Tipo = RegraDistancia::Tipo;
// NBR 8800:2008, for a rolled U profile.
constexpr RegraDistancia kRegrasLaminado[] = {
    {Tipo::BordaMinima, en::ewv, en::dbw, "O valor de ewv está abaixo do recomendado pela NBR 8800:2008.", en::ewv},
    {Tipo::BordaMinima, en::ew, en::dbw, "O valor de ew está abaixo do recomendado pela NBR 8800:2008.", en::ew},
    {Tipo::BordaMinima, en::em, en::dbm, "O valor de em está abaixo do recomendado pela NBR 8800:2008.", en::em},
    {Tipo::BordaMinima, en::emv, en::dbm, "O valor de emv está abaixo do recomendado pela NBR 8800:2008.", en::emv},
    {Tipo::BordaMaxima, en::ewv, en::ttw, "O valor de ewv está acima do recomendado pela NBR 8800:2008.", en::ewv},
    {Tipo::BordaMaxima, en::ew, en::ttw, "O valor de ew está acima do recomendado pela NBR 8800:2008.", en::ew},
    {Tipo::BordaMaxima, en::emv, en::ttm, "O valor de emv está acima do recomendado pela NBR 8800:2008.", en::emv},
    {Tipo::BordaMaxima, en::em, en::ttm, "O valor de em está acima do recomendado pela NBR 8800:2008.", en::em},
    {Tipo::EspacamentoMaximo, en::gm, en::ttm, "O valor de gm está acima do recomendado pela NBR 8800:2008.", en::gm,
     true},
    {Tipo::EspacamentoMaximo, en::sm, en::ttm, "O valor de sm está acima do recomendado pela NBR 8800:2008.", en::sm},
    {Tipo::EspacamentoMaximo, en::swv, en::ttw, "O valor de swv está acima do recomendado pela NBR 8800:2008.",
     en::swv},
    {Tipo::EspacamentoMaximo, en::sw, en::ttw, "O valor de sw está acima do recomendado pela NBR 8800:2008.", en::sw},
    {Tipo::EspacamentoMaximo, en::gw, en::ttw, "O valor de gw está acima do recomendado pela NBR 8800/2001.", en::gw},
};
// NBR 14762/2001, for a cold-formed one: minimum distances only.
constexpr RegraDistancia kRegrasFormado[] = {
    {Tipo::DiametroMinimo, en::ewv, en::dbw, "O valor de ewv está abaixo do recomendado pela NBR 14762/2001.", en::ewv},
    {Tipo::DiametroMinimo, en::ew, en::dbw, "O valor de ew está abaixo do recomendado pela NBR 14762/2001.", en::ew},
    {Tipo::DiametroMinimo, en::em, en::dbm, "O valor de em  está abaixo do recomendado pela NBR 14762/2001.", en::em},
    {Tipo::DiametroMinimoMargem, en::emv, en::dbm, "O valor de emv está abaixo do recomendado pela NBR 14762/2001.",
     en::emv},
    {Tipo::TresDiametros, en::swv, en::dbw, "O valor de swv está abaixo do recomendado pela NBR 14762/2001.", en::swv},
    {Tipo::TresDiametros, en::sw, en::dbw, "O valor de sw está abaixo do recomendado pela NBR 14762/2001.", en::sw},
    {Tipo::TresDiametros, en::gw, en::dbw, "O valor de gw está abaixo do recomendado pela NBR 14762/2001.", en::gw},
    {Tipo::TresDiametros, en::gm, en::dbm, "O valor de gm está abaixo do recomendado pela NBR 14762/2001.", en::gm,
     true},
    {Tipo::TresDiametros, en::sm, en::dbm, "O valor de sm está abaixo do recomendado pela NBR 14762/2001.", en::sm},
};

// The flange pitch gm is three diameters, whatever the settings' hole distances.
constexpr float kPassoGm = 3.0f;

}  // namespace

Tfemuu::Tfemuu(vcl::TComponent* owner) : Tfpai(owner) {
  LoadFromResource("Tfemuu");
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);
  InicializarForm();
  AtualizarUnidades();
  cbx_npChange(cbx_np);
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  AtualizarFigura();
  MostrarAcos();
  LiberarEntradas();
}

void Tfemuu::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tfemuu::FormCreate);
  table.Add("cbx_npChange", this, &Tfemuu::cbx_npChange);
  table.Add("cbx_npKeyPress", this, &Tfemuu::cbx_npKeyPress);
  table.Add("cbx_taClick", this, &Tfemuu::cbx_taClick);
}

void Tfemuu::Loaded() {
  Tfpai::Loaded();
  Vincular(*this, cbx_np, "cbx_np");
  Vincular(*this, cbx_ta, "cbx_ta");
  Vincular(*this, cbx_tm, "cbx_tm");
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, Label9, "Label9");
  Vincular(*this, Label13, "Label13");
  Vincular(*this, Label14, "Label14");
  Vincular(*this, Label15, "Label15");
  Vincular(*this, Label16, "Label16");
  Vincular(*this, lb_gm, "lb_gm");
  Vincular(*this, lb_mm32, "lb_mm32");
}

void Tfemuu::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

void Tfemuu::AtualizarUnidades() { Label9->SetCaption(TextoUnidade(true, false)); }

void Tfemuu::CriarFlechas() {
  CriarFlecha(Entrada(en::dbm), 17);
  CriarFlecha(Entrada(en::dbw), 17);
  CriarFlecha(BitBtn5, 5);
}

void Tfemuu::SelecionarPerfil(int /*tag*/) {
  if (EscolherPerfil(*this, *lbl_perfil1, kFamiliasPerfilU)) {
    MostrarValor(dimensoesPerfil[0], Entrada(en::d));
    MostrarValor(dimensoesPerfil[1], Entrada(en::bf));
    MostrarValor(dimensoesPerfil[2], Entrada(en::tf));
    MostrarValor(dimensoesPerfil[3], Entrada(en::tw));
    Valores().DefinirInteiro(ValoresEntrada::kFamiliaPerfil2, CodigoFamiliaPerfil(lbl_perfil1->Caption()));
    Ag = static_cast<float>(StrVirgulaParaReal(areaPerfil[1]));
  }
  AtualizarFigura();
}

void Tfemuu::CarregarDados(ini::TIniFile& arquivo) {
  lbl_perfil1->SetCaption(arquivo.ReadString(kSecao, "p_banzo", kTextoSelecionarPerfil));
  Valores().DefinirInteiro(ValoresEntrada::kFamiliaPerfil2, CodigoFamiliaPerfil(lbl_perfil1->Caption()));
  cbx_np->SetItemIndex(arquivo.ReadInteger(kSecao, "np", 0));
  Ag = arquivo.ReadSingle(kSecao, "Ag_", 0.0f);
  cbx_ta->SetChecked(arquivo.ReadBool(kSecao, "cbx_ta", true));
  cbx_tm->SetChecked(arquivo.ReadBool(kSecao, "cbx_tm", true));
  AtualizarFigura();
  for (std::string_view elemento : kElementos) DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(elemento)));
}

void Tfemuu::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, "p_banzo", lbl_perfil1->Caption());
  arquivo.WriteInteger(kSecao, "np", cbx_np->ItemIndex());
  arquivo.WriteFloat(kSecao, "Ag_", Ag);
  arquivo.WriteBool(kSecao, "cbx_ta", cbx_ta->Checked());
  arquivo.WriteBool(kSecao, "cbx_tm", cbx_tm->Checked());
}

bool Tfemuu::ValidarDados() {
  const ValoresEntrada& v = Valores();
  if (!ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;
  if (!Confirmar(*this, 2.0f * v.Real(en::emv) > v.Real(en::bf),
                 "A largura da tala da mesa é maior que a largura da mesa do perfil.", en::emv))
    return false;
  if (!Confirmar(*this, 2.0f * v.Real(en::ewv) + v.Real(en::swv) > v.Real(en::d),
                 "A largura da tala da alma é maior que a altura do perfil.", en::ewv))
    return false;
  if (EhFamiliaLM(v.Inteiro(ValoresEntrada::kFamiliaPerfil2))) return ConfirmarRegras(*this, kRegrasLaminado);
  return ConfirmarRegras(*this, kRegrasFormado);
}

// Automatic completion: the hole distances of the web follow dbw, those of the flanges dbm.
int Tfemuu::EditAlterado(int n, int /*tecla*/) {
  const float k1 = Zuz().distCentroFuroChapa;
  const float k2 = Zuz().distEntreFuros;
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };
  if (n == en::dbw) {
    const float db = ValorOuZero(Entrada(en::dbw));
    escrever(en::ew, k1 * db);
    escrever(en::ewv, k1 * db);
    escrever(en::sw, k2 * db);
    escrever(en::swv, k2 * db);
    escrever(en::gw, k2 * db);
  }
  if (n == en::dbm) {
    const float db = ValorOuZero(Entrada(en::dbm));
    escrever(en::em, k1 * db);
    escrever(en::emv, k1 * db);
    escrever(en::sm, k2 * db);
    if (cbx_np->ItemIndex() != 0) escrever(en::gm, kPassoGm * db);
  }
  return 1;
}

void Tfemuu::Fechar() { Close(); }

int Tfemuu::SelecionarAcos() {
  checks::MostrarDialogoAcos(*this, kElementos);
  MostrarAcos();
  return 1;
}

void Tfemuu::LiberarEntradas() {
  for (vcl::TControl* controle : ListaEntradas()) HabilitarCampo(controle, true);
  AtualizarFigura();
}

void Tfemuu::MostrarAcos() {
  MostrarAco("");
  MostrarAco("Talas");
  MostrarAco("Perfil");
}

void Tfemuu::cbx_npChange(vcl::TObject* /*Sender*/) { AtualizarFigura(); }

void Tfemuu::cbx_npKeyPress(vcl::TObject* /*Sender*/, vcl::Char& Key) { Key = 0; }

void Tfemuu::cbx_taClick(vcl::TObject* /*Sender*/) { AtualizarFigura(); }

std::string Tfemuu::NomeFigura() const {
  const bool a = cbx_ta->Checked();
  const bool m = cbx_tm->Checked();
  const std::string talas = a && m ? "AM" : a ? "A" : m ? "M" : "";
  const int item = cbx_np->ItemIndex();
  const std::string_view numero =
      item >= 0 && item < static_cast<int>(emuu::kDisposicoes.size()) ? emuu::kDisposicoes[static_cast<std::size_t>(item)].sufixo : "6";
  return "emuu_" + talas + std::string(numero) + ".bmp";
}

void Tfemuu::AtualizarFigura() {
  checks::AtualizarDimensoesPerfil(*lbl_perfil1, {Label13, Label14, Label15, Label16},
                                   {Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw)});

  // The hidden image takes the picture and is shown; the other is hidden.
  vcl::TImage* mostrar = im_1->Visible() ? im_2 : im_1;
  vcl::TImage* esconder = mostrar == im_1 ? im_2 : im_1;
  CarregarImagem(mostrar, 0, 0, NomeFigura());
  mostrar->Show();
  esconder->Hide();

  const bool comGm = cbx_np->ItemIndex() != 0;
  HabilitarCampo(Entrada(en::gm), comGm);
  lb_gm->SetEnabled(comGm);
  lb_mm32->SetEnabled(comGm);
}

}  // namespace pelvarn::splice_iu
