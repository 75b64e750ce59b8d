/*
 * Runs the dialog that splits two dimensions, side A and side B, into lists of modules. Both sides
 * share the same code: a handler finds the side from its sender's name, gets that side's controls
 * and flag as a Lado, and recalculates the list through CalculaModulos. Edits set a per-side flag,
 * and leaving a dimension field recalculates only the flagged sides. Carrega and Grava move the
 * values from and to an ini section, and Parametros returns them as name=value lines.
 */
#include "vuzarod/viewer/Locacao.h"

#include <charconv>

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Services.h"
#include "vuzarod/viewer/Dialogos.h"
#include "vuzarod/viewer/Exportados.h"

pelvarn::vuzarod::TdlgLocacao* _dlgLocacao = nullptr;

namespace pelvarn::vuzarod {

namespace {

constexpr const char* kSecao = "Zuz_Locacao";

// The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give
// padrao, as does a value too large for int.
int Inteiro(const std::string& texto, int padrao) {
  int v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return r.ec == std::errc() && r.ptr == texto.data() + texto.size() && !texto.empty() ? v : padrao;
}

}  // namespace

TdlgLocacao::TdlgLocacao(vcl::TComponent* owner) : vcl::TForm(owner, "TdlgLocacao") {
  LoadFromResource("TdlgLocacao");
  _dlgLocacao = this;
}

// The global is cleared only if it still points here, so destroying an older dialog leaves a newer
// one registered.
TdlgLocacao::~TdlgLocacao() {
  if (_dlgLocacao == this) _dlgLocacao = nullptr;
}

void TdlgLocacao::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormActivate", this, &TdlgLocacao::FormActivate);
  table.Add("OKBtnClick", this, &TdlgLocacao::OKBtnClick);
  table.Add("txtA_DimChange", this, &TdlgLocacao::txtA_DimChange);
  table.Add("txtB_DimChange", this, &TdlgLocacao::txtB_DimChange);
  table.Add("txtA_DimExit", this, &TdlgLocacao::txtA_DimExit);
  table.Add("txtA_ModulosExit", this, &TdlgLocacao::txtA_ModulosExit);
  table.Add("lstA_ModulosClick", this, &TdlgLocacao::lstA_ModulosClick);
  table.Add("butAplicaAClick", this, &TdlgLocacao::butAplicaAClick);
}

TdlgLocacao::Lado TdlgLocacao::LadoDe(bool ladoA) const {
  const std::string p = ladoA ? "A" : "B";
  // The flags are returned as writable pointers even to const callers such as Grava, hence the
  // cast.
  auto* self = const_cast<TdlgLocacao*>(this);
  return {Find<vcl::TEdit>("txt" + p + "_Dim"),      Find<vcl::TEdit>("txt" + p + "_Modulos"),
          Find<vcl::TListBox>("lst" + p + "_Modulos"), Find<vcl::TEdit>("txt" + p + "_NovoValor"),
          Find<vcl::TButton>("butAplica" + p),        ladoA ? &self->ModificadoA : &self->ModificadoB,
          ladoA ? "A" : "B"};
}

// Falls back to side A for a null sender, a non-component or any name outside the B patterns, so a
// new B control must match one of them.
TdlgLocacao::Lado TdlgLocacao::LadoDoControle(const vcl::TObject* controle) const {
  const auto* c = dynamic_cast<const vcl::TComponent*>(controle);
  const bool ladoB = c != nullptr && c->Name().find('B') != std::string::npos &&
                     (c->Name().rfind("txtB", 0) == 0 || c->Name().rfind("lstB", 0) == 0 || c->Name() == "butAplicaB");
  return LadoDe(!ladoB);
}

void TdlgLocacao::Carrega(ini::TIniFile& ini) {
  for (bool ladoA : {true, false}) {
    const Lado l = LadoDe(ladoA);
    const std::string p = l.prefixo;
    l.dimensao->SetText(ini.ReadString(kSecao, p + "_Dim", ""));
    l.modulos->SetText(ini.ReadString(kSecao, p + "_Modulos", ""));
    const int n = Inteiro(l.modulos->Text(), 0);
    l.lista->Items().Clear();
    for (int i = 0; i < n; ++i) {
      const std::string v = ini.ReadString(kSecao, p + "_Mod_" + std::to_string(i), "");
      // One missing entry discards the whole list: with a count of 3 and entry 1 absent, the list
      // ends up empty, not holding entry 0 alone.
      if (v.empty()) {
        l.lista->Items().Clear();
        break;
      }
      l.lista->Items().Add(v);
    }
  }
  Find<vcl::TRadioGroup>("radAlinhamento")->SetItemIndex(ini.ReadInteger(kSecao, "OitaoAlinha", 0));
}

void TdlgLocacao::Grava(ini::TIniFile& ini) const {
  for (bool ladoA : {true, false}) {
    const Lado l = LadoDe(ladoA);
    const std::string p = l.prefixo;
    ini.WriteString(kSecao, p + "_Dim", l.dimensao->Text());
    ini.WriteString(kSecao, p + "_Modulos", l.modulos->Text());
    const int n = Inteiro(l.modulos->Text(), 0);
    // The count field can differ from the list, so both limit the loop: a count of 5 over 3 items
    // writes entries 0 to 2.
    for (int i = 0; i < n && i < l.lista->Items().Count(); ++i) {
      ini.WriteString(kSecao, p + "_Mod_" + std::to_string(i), l.lista->Items()[i]);
    }
  }
  ini.WriteInteger(kSecao, "OitaoAlinha", Find<vcl::TRadioGroup>("radAlinhamento")->ItemIndex());
}

// The order is fixed: A, B, A_Mod, B_Mod, Oitao, then the modules of A and those of B. Module
// lines follow the list's length, not the count field.
vcl::TStrings TdlgLocacao::Parametros() const {
  vcl::TStrings p;
  for (bool ladoA : {true, false}) {
    const Lado l = LadoDe(ladoA);
    p.Add(std::string(l.prefixo) + "=" + l.dimensao->Text());
  }
  for (bool ladoA : {true, false}) {
    const Lado l = LadoDe(ladoA);
    p.Add(std::string(l.prefixo) + "_Mod=" + l.modulos->Text());
  }
  p.Add("Oitao=" + std::to_string(Find<vcl::TRadioGroup>("radAlinhamento")->ItemIndex()));
  for (bool ladoA : {true, false}) {
    const Lado l = LadoDe(ladoA);
    for (int i = 0; i < l.lista->Items().Count(); ++i) {
      p.Add(std::string(l.prefixo) + "_Mod_" + std::to_string(i) + "=" + l.lista->Items()[i]);
    }
  }
  return p;
}

// A count below 1 returns early, leaving the list and the side's flag as they were. A count above
// the maximum raises EConvertError, which the calling handlers show.
void TdlgLocacao::CalculaModulos(bool ladoA, bool mantemPrimeiros) {
  const Lado l = LadoDe(ladoA);
  const int total = static_cast<int>(LeValorCampo(*l.dimensao, true, true));
  const int n = static_cast<int>(LeValorCampo(*l.modulos, true, true));
  if (n < 1) return;
  if (n > kMaximoDeModulos) {
    throw vcl::EConvertError("O valor \"" + l.modulos->Text() + "\" não pode ser atribuido a " +
                             std::string(l.prefixo) + "_MODULOS");
  }
  // Works on a copy, so the visible list stays intact if the calculation raises.
  std::vector<std::string> modulos(l.lista->Items().Lines());
  vuzarod::CalculaModulos(total, n, modulos, mantemPrimeiros);
  const int selecionado = l.lista->ItemIndex();
  l.lista->Items().Clear();
  for (const std::string& m : modulos) l.lista->Items().Add(m);
  // Rebuilding the list loses the selection, so it is put back. If the last module is selected,
  // its value may have just changed, and the click handler is called to refresh the edit field.
  if (mantemPrimeiros && selecionado >= 0) {
    l.lista->SetItemIndex(selecionado);
    if (selecionado == l.lista->Items().Count() - 1) lstA_ModulosClick(l.lista);
  }
  *l.modificado = false;
}

void TdlgLocacao::MostraErro(const std::exception& erro, vcl::TWinControl* foco) {
  vcl::Services().ShowMessage(vcl::TMessageKind::Error, "Erro", erro.what());
  if (foco != nullptr && PodeReceberFoco(foco)) foco->SetFocus();
}

// Clearing the flags here means that values filled in before activation don't count as edits.
void TdlgLocacao::FormActivate(vcl::TObject* /*Sender*/) {
  LadoDe(true).aplica->SetCaption("");
  LadoDe(false).aplica->SetCaption("");
  ModificadoA = ModificadoB = false;
}

void TdlgLocacao::OKBtnClick(vcl::TObject* /*Sender*/) { SetModalResult(vcl::mrOk); }

void TdlgLocacao::txtA_DimChange(vcl::TObject* /*Sender*/) { ModificadoA = true; }

void TdlgLocacao::txtB_DimChange(vcl::TObject* /*Sender*/) { ModificadoB = true; }

// The field being left is checked even if unchanged. Since a successful recalculation clears the
// flag, merely tabbing through later keeps the modules already applied by hand.
void TdlgLocacao::txtA_DimExit(vcl::TObject* Sender) {
  const Lado l = LadoDoControle(Sender);
  try {
    LeValorCampo(*l.dimensao, true, true);
    if (ModificadoA) CalculaModulos(true, false);
    if (ModificadoB) CalculaModulos(false, false);
  } catch (const vcl::EConvertError& e) {
    MostraErro(e, l.dimensao);
  }
}

void TdlgLocacao::txtA_ModulosExit(vcl::TObject* Sender) {
  const Lado l = LadoDoControle(Sender);
  try {
    l.modulos->SetText(std::to_string(LeQuantidadeDeModulos(*l.modulos)));
    *l.modificado = true;
    // Runs even if the count is unchanged. The flag is set beforehand, so if this fails the side
    // stays marked and the next exit from a dimension field tries again.
    CalculaModulos(std::string(l.prefixo) == "A", false);
  } catch (const vcl::EConvertError& e) {
    MostraErro(e, l.modulos);
  }
}

void TdlgLocacao::lstA_ModulosClick(vcl::TObject* Sender) {
  const Lado l = LadoDoControle(Sender);
  const int i = l.lista->ItemIndex();
  if (i >= 0) l.novoValor->SetText(l.lista->Items()[i]);
  // With 4 modules, indexes 0 to 2 can be edited and 3 cannot; a single module is also the last,
  // so it is never editable.
  const bool editavel = i >= 0 && i != l.lista->Items().Count() - 1;  // the last module takes the rest
  l.novoValor->SetEnabled(editavel);
  l.aplica->SetEnabled(editavel);
}

void TdlgLocacao::butAplicaAClick(vcl::TObject* Sender) {
  const Lado l = LadoDoControle(Sender);
  const int i = l.lista->ItemIndex();
  if (i < 0) return;
  try {
    // Checked before the list is touched, so an invalid text leaves the old module in place.
    LeValorCampo(*l.novoValor, true, true);
    l.lista->Items().Put(i, l.novoValor->Text());
    // Must follow the Put, because the recalculation reads the modules back from the list; true
    // asks it to keep the first ones.
    CalculaModulos(std::string(l.prefixo) == "A", true);
  } catch (const vcl::EConvertError& e) {
    MostraErro(e, l.aplica);
  }
}

}  // namespace pelvarn::vuzarod
