#pragma once
// What the I- and U-profile splice forms take from below the families: the report lines of a
// check and the rules of the splice forms.

#include "app/checks/EscritaVerificacao.h"
#include "app/checks/RegrasFormulario.h"

namespace pelvarn::splice_iu {

using checks::AcoDaGrade;
using checks::Escrita;
using checks::FimVerificacao;
using checks::kEstiloNormal;
using checks::kEstiloTitulo;
using checks::kExplicacao;
using checks::kRecuo;
using checks::LinhaTabela;
using formulario::Confirmar;
using formulario::ConfirmarRegras;
using formulario::ConfirmarSolicitacaoMinima;
using formulario::EscolherPerfil;
using formulario::RegraDistancia;
using formulario::ValorOuZero;
using formulario::Vincular;

}  // namespace pelvarn::splice_iu
