#include "app/framework/CombinacoesHost.h"

#include <algorithm>

#include "platform/vcl/Classes.h"

namespace pelvarn {

namespace {

// An absent force of a member the node may lack reads as this (the checks divide by it).
constexpr std::string_view kForcaAusente = "1";

const ForcasLigacao kForcas[] = {
    {2,
     {{"NSd1", "Edit7", ""}, {"Mip1", "Edit23", ""}, {"NSd2", "Edit8", ""}, {"Mip2", "Edit21", ""},
      {"NSdM", "Edit12", ""}, {"MipM", "Edit24", ""}, {"NSdB", "Edit11", kForcaAusente},
      {"NSdopB", "Edit25", kForcaAusente}, {"MipoB", "Edit26", kForcaAusente}, {"MipopB", "Edit27", kForcaAusente}},
     true, "", ""},
    {3, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}}, false, "", ""},
    {6, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}, {"MSd1", "Edit19", ""}}, false, "", ""},
    {7,
     {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}, {"MSd1", "Edit10", ""}, {"NSd2", "Edit11", ""},
      {"VSd2", "Edit12", ""}, {"MSd2", "Edit13", ""}, {"NSd3", "Edit14", ""}, {"VSd3", "Edit15", ""},
      {"MSd3", "Edit16", ""}},
     false, "", ""},
    {10, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}}, false, "", ""},
    {11,
     {{"NOA", "Edit7", kForcaAusente}, {"NOB", "Edit43", kForcaAusente}, {"N1", "Edit42", ""},
      {"Nm", "Edit41", ""}, {"N2", "Edit40", ""}},
     true, "", ""},
    {12, {{"NSd1", "", ""}, {"VSd1", "", ""}, {"MSd1", "", ""}}, false, "", ""},
    {13,
     {{"NSd1", "Edit50", ""}, {"VSd1", "Edit51", ""}, {"MSd1", "Edit52", ""}, {"NSd2", "Edit7", ""},
      {"VSd2", "Edit8", ""}, {"MSd2", "Edit9", ""}},
     false, "", ""},
    {21, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}}, false, "cbx_com", "cbx_tra"},
    {22, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}, {"MSd1", "Edit10", ""}}, false, "rb_com", "rb_tra"},
    {23, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}, {"MSd1", "Edit20", ""}}, false, "cbx_com", "cbx_tra"},
    {41,
     {{"NOA", "Edit7", kForcaAusente}, {"NOB", "Edit29", kForcaAusente}, {"NSd1", "Edit37", ""},
      {"NSdm", "Edit9", ""}, {"NSd2", "Edit38", ""}},
     true, "", ""},
    {50, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}}, false, "", ""},
    {51, {{"NSd1", "Edit7", ""}, {"VSd1", "Edit8", ""}}, false, "", ""},
};

}  // namespace

const ForcasLigacao* ForcasDaLigacao(int tipoLigacao) {
  for (const ForcasLigacao& forcas : kForcas)
    if (forcas.tipoLigacao == tipoLigacao) return &forcas;
  return nullptr;
}

bool EntradaDeForca(int tipoLigacao, std::string_view nome) {
  const ForcasLigacao* forcas = ForcasDaLigacao(tipoLigacao);
  if (forcas == nullptr || nome.empty()) return false;
  return std::ranges::any_of(forcas->forcas,
                             [nome](const ForcaCombinacao& forca) { return vcl::SameText(forca.entrada, nome); });
}

}  // namespace pelvarn
