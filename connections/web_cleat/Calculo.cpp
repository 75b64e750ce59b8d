#include "connections/web_cleat/Calculo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::web_cleat {

namespace {

namespace nbr8800 = checks::nbr8800;

[[noreturn]] void EtapaAlheia(Etapa etapa) {
  throw std::logic_error("web_cleat: etapa " + std::to_string(static_cast<int>(etapa)) +
                         " não pertence a esta ligação");
}

constexpr std::array<int, 3> kSemCodigos{};

// The two angles of the double web cleats, one on each side of the beam web.
constexpr float kCantoneiras = 2.0f;

// Slip planes of a bolt: one through the cleat or one angle leg, two through both angles.
constexpr float kPlanoUnico = 1.0f;
constexpr float kDoisPlanos = 2.0f;

// The force that the beam's shear and axial force together put on the bolt group, √(Vsd² + Nsd²).
float Resultante(float Vsd, float Nsd) { return sys::calc::sqrt(Vsd * Vsd + Nsd * Nsd); }

// NBR 8800:2008, 6.2.5, Tabela 8: a fillet weld's base metal is checked in each part it joins, so
// with equal legs the part of the lower fy governs.
float FyMetalBase(float fyParte1, float fyParte2) { return fyParte1 <= fyParte2 ? fyParte1 : fyParte2; }

// The distance from the top bolt row to the edge of the beam web above it: the cut of a coped
// beam end, L1 − folga, or the plate's own e2 where that is shorter (the stricter of the two).
float BordaVerticalAlma(bool recortada, float L1, float folga, float e2) {
  if (!recortada) return e2;
  const float recorte = L1 - folga;
  return recorte < e2 ? recorte : e2;
}

}  // namespace

// ---- Calculo ----

void Calculo::Estagios::operator()(int i) const {
  const int codigo = codigos.at(static_cast<std::size_t>(i));
  if (codigo != 0 && guardar) guardar(codigo);
}

const Resultado& Calculo::Executar(const Passo& passo, const GuardarProgresso& guardar) {
  if (passo.acao != Acao::Calcular && passo.acao != Acao::Escrever) {
    throw std::logic_error("web_cleat: passo sem etapa");
  }
  return Executar(passo.etapa, passo.codigosInternos, guardar);
}

const Resultado& Calculo::Executar(Etapa etapa) { return Executar(etapa, kSemCodigos, {}); }

const Resultado& Calculo::Executar(Etapa etapa, const std::array<int, 3>& codigos,
                                   const GuardarProgresso& guardar) {
  if (const auto feito = feitos_.find(etapa); feito != feitos_.end()) return feito->second;
  Resultado resultado = Calcular(etapa, Estagios{codigos, guardar});
  return feitos_.emplace(etapa, std::move(resultado)).first->second;
}

// ---- Single web cleat ----

CalculoTflig3::CalculoTflig3(DadosTflig3 dados, OpcoesTflig3 opcoes)
    : d_(std::move(dados)), o_(opcoes) {}

float CalculoTflig3::ForcaAtritoAlma() {
  return Obter<parafusos::ForcaTala>(Etapa::ForcaParafusosTala).Fd;
}

contato::Contato CalculoTflig3::ContatoParcela(contato::Parcela parcela, float lf, float t, float fu) {
  const auto& f = Obter<parafusos::ForcaTala>(Etapa::ForcaParafusosTala);
  const float F = parcela == contato::Parcela::Vertical ? f.Fv : f.Fh;
  return contato::VerificarComponente(parcela, F, f.Fd, lf, d_.db, t, fu);
}

contato::Contato CalculoTflig3::ContatoFuros(float t, float fu) {
  const float dh = parafusos::dh(d_.db);
  contato::Contato vertical = ContatoParcela(contato::Parcela::Vertical, nbr8800::lfEntreFuros(d_.s, dh), t, fu);
  if (!o_.duasLinhas) return vertical;
  const contato::Contato emLinha =
      ContatoParcela(contato::Parcela::Horizontal, nbr8800::lfEntreFuros(d_.g, dh), t, fu);
  return contato::Governante(vertical, emLinha);
}

Resultado CalculoTflig3::Calcular(Etapa etapa, const Estagios& estagios) {
  const float dh = parafusos::dh(d_.db);
  switch (etapa) {
    case Etapa::Altura: {
      float hmax;
      if (!o_.vigaViga) {
        hmax = altura::hmaxVigaPilar(d_.viga.d, d_.viga.tf);
      } else if (o_.recorte) {
        hmax = altura::hmaxVigaVigaRecorte(d_.viga.d, d_.vigaApoio.d, d_.rv, d_.L1);
      } else {
        hmax = altura::hmaxVigaViga(d_.viga.d, d_.viga.tf, d_.L1);
      }
      return altura::Verificar(d_.ht, hmax);
    }
    case Etapa::SoldaAlma:
      // The cleat welded to the beam web: base metal of the web and of the cleat.
      return solda::VerificarGrupo(d_.Vsd, d_.Nsd, d_.Lt, d_.e, d_.ht, d_.bw, FyMetalBase(d_.acoViga.fy, d_.acoTala.fy),
                                   d_.fw,
                                   [&](solda::Estagio e) { estagios(static_cast<int>(e)); });
    case Etapa::SoldaApoio: {
      // Base metal of the support and of the cleat.
      const float fy = FyMetalBase(o_.vigaViga ? d_.acoVigaApoio.fy : d_.acoPilar.fy, d_.acoTala.fy);
      return solda::VerificarApoio(d_.Vsd, d_.Nsd, d_.Lt, d_.e, d_.ht, d_.bw2, fy, d_.fw);
    }
    case Etapa::DimensoesSoldas: {
      // NBR 8800:2008, 6.2.6.2, Tabela 10. The cleat lapped on the beam web has its fillets along
      // its edges; on the support it stands on its end (a T-joint).
      using checks::nbr8800::VerificarPernaFilete;
      solda::Pernas p;
      if (o_.soldada) {
        p.soldas.push_back({"solda da tala na alma da viga", VerificarPernaFilete(d_.bw, {{d_.tt, 0, true}, {d_.viga.tw, 0}})});
      }
      const float tApoio = o_.vigaViga ? d_.vigaApoio.tw : (o_.mesaPilar ? d_.pilar.tf : d_.pilar.tw);
      p.soldas.push_back({"solda da tala no apoio", VerificarPernaFilete(d_.bw2, {{d_.tt, 0}, {tApoio, 0}})});
      p.passa = checks::PernasPassam(p.soldas);
      return p;
    }
    case Etapa::FlexaoLocalAlma: {
      // The column's web; the host build takes the supporting beam's web for a beam on a beam.
      const bool apoioViga = o_.construcao == Construcao::BibliotecaHost && o_.vigaViga;
      const Perfil& apoio = apoioViga ? d_.vigaApoio : d_.pilar;
      const float fy = apoioViga ? d_.acoVigaApoio.fy : d_.acoPilar.fy;
      solda::FlexaoLocal f = solda::VerificarFlexaoLocal(d_.Nsd, apoio.d, apoio.tf, apoio.tw, fy);
      f.frApoio = Obter<solda::Apoio>(Etapa::SoldaApoio).fr;
      return f;
    }
    case Etapa::TalaCisalhamentoMaximo:
      return tala::VerificarCisalhamentoMaximo(d_.Vsd, d_.tt, d_.ht, d_.acoTala.fy);
    case Etapa::TalaTensaoNormalMaxima:
      return tala::VerificarTensaoNormalMaxima(d_.Vsd, d_.Nsd, d_.Lt, d_.e, d_.tt, d_.ht,
                                               d_.acoTala.fy);
    case Etapa::RasgamentoAlmaTala:
      return tala::VerificarRasgamentoAlma(Obter<solda::Grupo>(Etapa::SoldaAlma).fr, d_.bw,
                                           d_.viga.tw, d_.acoViga.fy);
    case Etapa::ForcaParafusosTala: {
      parafusos::EntradaTala t;
      t.Vsd = d_.Vsd;
      t.Nsd = d_.Nsd;
      t.n = d_.n;
      t.s = d_.s;
      t.g = d_.g;
      t.Lt = d_.Lt;
      t.ht = d_.ht;
      t.e1 = d_.e1;
      t.e2 = d_.e2;
      t.db = d_.db;
      t.duasLinhas = o_.duasLinhas;
      t.naMesaDoPilar = o_.NaMesaDoPilar();
      return parafusos::ForcaNaTala(t);
    }
    case Etapa::CisalhamentoAlma:
      return parafusos::VerificarCisalhamento(
          Obter<parafusos::ForcaTala>(Etapa::ForcaParafusosTala).Fd, d_.db, d_.fub, o_.rosca, d_.comum);
    case Etapa::AtritoCalculoAlma:
      // The most loaded bolt, with the eccentric moment, as in the shear check.
      return atrito::VerificarForcaCalculo(ForcaAtritoAlma(), o_.ca, ProtensaoMinima(d_.db, d_.parafuso),
                                           kPlanoUnico);
    case Etapa::AtritoCaracteristicaAlma:
      return atrito::VerificarForcaCaracteristica(ForcaAtritoAlma(), d_.db, d_.fub, kPlanoUnico);
    // The bolts bear on the beam web (its thickness and the beam's steel) and on the cleat (its
    // thickness and steel). Each share of the bolt's resultant tears out towards what lies in its
    // own direction; the resultant bears on the hole's wall.
    case Etapa::ContatoFurosAlma:
      return ContatoFuros(d_.viga.tw, d_.acoViga.fu);
    case Etapa::ContatoBordaVerticalAlma:
      // A beam on a beam is coped at the top: the cut is the web's edge above the bolts.
      return ContatoParcela(contato::Parcela::Vertical,
                            nbr8800::lfBorda(BordaVerticalAlma(o_.vigaViga, d_.L1, d_.rv, d_.e2), dh), d_.viga.tw,
                            d_.acoViga.fu);
    case Etapa::ContatoBordaHorizontalAlma:
      // The bolt line nearest the beam end stands Lt − e1 − g from the support, the end e from it.
      return ContatoParcela(contato::Parcela::Horizontal, nbr8800::lfBorda(d_.Lt - d_.e1 - d_.g - d_.e, dh),
                            d_.viga.tw, d_.acoViga.fu);
    case Etapa::ContatoFurosTala:
      return ContatoFuros(d_.tt, d_.acoTala.fu);
    case Etapa::ContatoBordaVerticalTala:
      return ContatoParcela(contato::Parcela::Vertical, nbr8800::lfBorda(d_.e2, dh), d_.tt, d_.acoTala.fu);
    case Etapa::ContatoBordaHorizontalTala:
      return ContatoParcela(contato::Parcela::Horizontal, nbr8800::lfBorda(d_.e1, dh), d_.tt, d_.acoTala.fu);
    case Etapa::EsforcosPlaca:
      return secao::EsforcosTala(d_.Vsd, d_.Nsd, d_.Lt, d_.e1, d_.g, o_.NaMesaDoPilar());
    case Etapa::PropriedadesPlaca:
      return secao::PropriedadesPlaca(d_.tt, d_.ht, d_.n, d_.db, d_.s);
    case Etapa::SecaoBrutaCortante:
      return secao::BrutaCortante(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                  Obter<secao::Propriedades>(Etapa::PropriedadesPlaca), d_.acoTala.fy);
    case Etapa::SecaoBrutaMomento:
      return secao::BrutaMomento(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                 Obter<secao::Propriedades>(Etapa::PropriedadesPlaca), d_.acoTala.fy);
    case Etapa::SecaoLiquidaCortante:
      return secao::LiquidaCortante(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                    Obter<secao::Propriedades>(Etapa::PropriedadesPlaca),
                                    d_.acoTala.fu);
    case Etapa::SecaoLiquidaMomento:
      return secao::LiquidaMomento(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                   Obter<secao::Propriedades>(Etapa::PropriedadesPlaca),
                                   d_.acoTala.fu);
    case Etapa::BlocoPlaca:
      return rasgamento::VerificarPlaca(d_.Vsd, d_.n, d_.s, d_.e1, d_.e2, d_.tt, parafusos::dhLiquida(d_.db),
                                        d_.acoTala.fy, d_.acoTala.fu);
    case Etapa::BlocoAlmaViga: {
      // With two bolt lines the tension plane crosses the near line's hole and half the far
      // line's, and its tension is not uniform (NBR 8800:2008, 6.5.6: Cts = 0.5).
      rasgamento::GeometriaBlocoAlma g{d_.Lt, d_.e1, d_.e, d_.L1, d_.rv, d_.n, d_.s};
      if (o_.duasLinhas) {
        g.furosTracao = 1.5f;
        g.Cts = nbr8800::kCtsNaoUniforme;
      }
      return rasgamento::VerificarAlma(d_.Vsd, g, parafusos::dhLiquida(d_.db), d_.viga.tw, d_.acoViga.fy,
                                       d_.acoViga.fu);
    }
    case Etapa::CisalhamentoAlmaViga: {
      // Coped at the top by rv; with the bottom cope the beam ends rv above the lower of its own
      // and the support's bottom (the room the cleat's height takes as well).
      const float fundo = o_.recorte ? std::min(d_.viga.d, d_.vigaApoio.d) - d_.rv : d_.viga.d;
      return rasgamento::VerificarCisalhamentoAlma(d_.Vsd, rasgamento::AlturaAlmaRecortada(fundo, d_.rv), d_.n,
                                                   parafusos::dhLiquida(d_.db), d_.viga.tw, d_.acoViga.fy,
                                                   d_.acoViga.fu);
    }
    default:
      EtapaAlheia(etapa);
  }
}

// ---- Double web cleats ----

CalculoCantoneiras::CalculoCantoneiras(DadosCantoneiras dados, OpcoesCantoneiras opcoes)
    : d_(std::move(dados)), o_(opcoes) {}

float CalculoCantoneiras::hc() const { return altura::hc(d_.n, d_.s, d_.e2); }

float CalculoCantoneiras::Tb() const { return ProtensaoMinima(d_.db, d_.parafuso); }

namespace {

// The support bolt's share across its line: what the resultant Fdc holds beside Vb (the moment's
// Fm with the eccentricity, none without it).
float ParcelaTransversalApoio(const parafusos::ForcasApoio& f) {
  return std::sqrt(std::max(f.Fdc * f.Fdc - f.Vb * f.Vb, 0.0f));
}

}  // namespace

float CalculoCantoneiras::FdcAlma() { return Obter<parafusos::ForcaAlma>(Etapa::ForcaParafusosAlma).Fdc; }

float CalculoCantoneiras::ForcaAtritoApoio() {
  return Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdc;
}

float CalculoCantoneiras::RecorteAlma() const {
  // The beam on a beam is coped at the top by the vertical clearance rv (the drawn cope); the
  // web's block has taken the horizontal one, rh: the larger of the two is the nearer cut.
  return d_.rv > d_.rh ? d_.rv : d_.rh;
}

Resultado CalculoCantoneiras::Calcular(Etapa etapa, const Estagios& estagios) {
  const float dh = parafusos::dh(d_.db);
  switch (etapa) {
    case Etapa::Altura: {
      const float hmax = !VigaPilar() && o_.recorte
                             ? altura::hmaxCantoneiraRecorte(d_.viga.d, d_.viga.tf, d_.rv)
                             : altura::hmaxCantoneira(d_.L1, d_.e2, d_.n, d_.s);
      return altura::Verificar(hc(), hmax);
    }
    case Etapa::SoldaAlma:
      // Each angle takes half the beam's forces; base metal of the weaker of the angles and the
      // beam web (NBR 8800:2008, 6.2.5, Tabela 8).
      return solda::VerificarGrupo(0.5f * d_.Vsd, 0.5f * d_.Nsd, d_.m, d_.e, hc(), d_.bw,
                                   FyMetalBase(d_.acoViga.fy, d_.acoCantoneiras.fy), d_.fw,
                                   [&](solda::Estagio e) { estagios(static_cast<int>(e)); });
    case Etapa::DimensoesSoldas:
      // NBR 8800:2008, 6.2.6.2, Tabela 10: the angles lapped on the beam web, fillets along their
      // edges.
    {
      solda::Pernas p{{{"solda das cantoneiras na alma da viga",
                        checks::nbr8800::VerificarPernaFilete(d_.bw, {{d_.t, 0, true}, {d_.viga.tw, 0}})}}};
      p.passa = checks::PernasPassam(p.soldas);
      return p;
    }
    case Etapa::ForcasParafusosApoio: {
      parafusos::EntradaApoio a;
      a.Vsd = d_.Vsd;
      a.Nsd = d_.Nsd;
      a.n = d_.n;
      a.s = d_.s;
      a.e1 = d_.e1;
      a.e2 = d_.e2;
      a.m = d_.m;
      a.t = d_.t;
      a.tw = d_.viga.tw;
      a.e = d_.e;
      a.db = d_.db;
      const auto braco =
          VigaPilar() ? parafusos::BracoCantoneira::Pilar : parafusos::BracoCantoneira::Cantoneira;
      return parafusos::ForcasNoApoio(a, braco, o_.excentricidade, [&](parafusos::EstagioApoio e) {
        estagios(static_cast<int>(e));
      });
    }
    case Etapa::CisalhamentoApoio:
      return parafusos::VerificarCisalhamento(
          Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdc, d_.db, d_.fub, o_.rosca, d_.comum);
    case Etapa::TracaoApoio: {
      const float Abe =
          VigaPilar() ? parafusos::AbeTresQuartosPi(d_.db) : parafusos::Abe2355(d_.db);
      return parafusos::VerificarTracao(
          Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdn, Abe, d_.fub);
    }
    case Etapa::InteracaoApoio: {
      // NBR 8800:2008, 6.3.5: the bolt's tension Ft,Sd takes the prying force of the angles' legs,
      // Fdn + Q, wherever the legs are checked under the beam's tension.
      const auto& f = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio);
      const float FtSd =
          AbasTracionadas(d_.Nsd) ? Obter<alavanca::TracaoAlavanca>(Etapa::TracaoAlavancaApoio).F : f.Fdn;
      return parafusos::VerificarInteracao(FtSd, Obter<parafusos::Tracao>(Etapa::TracaoApoio).FtRd, f.Fdc,
                                           Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoApoio).Rd);
    }
    case Etapa::AtritoCalculoApoio: {
      // The most loaded bolt's shear Fdc with its tension Fdn (NBR 8800:2008, 6.3.4.3).
      const auto& f = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio);
      return atrito::VerificarForcaCalculo(ForcaAtritoApoio(), o_.ca, Tb(), kPlanoUnico, f.Fdn);
    }
    case Etapa::AtritoCaracteristicaApoio:
      return atrito::VerificarForcaCaracteristica(ForcaAtritoApoio(), d_.db, d_.fub, kPlanoUnico);
    case Etapa::AtritoTotalApoio: {
      const auto& f = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio);
      return atrito::VerificarTotal(d_.Vsd, d_.n, f.k, o_.ca, Tb(), f.Fdn);
    }
    case Etapa::ContatoFurosApoio:
    case Etapa::ContatoBordaApoio: {
      // The bolts bear on the angle: its thickness and steel, one angle's bolt force Fdc, of the
      // vertical share Vb and the moment's share across the bolt line (NBR 8800:2008, 6.3.3.3): the
      // vertical one tears out towards the next hole and the edge e2, the one across the line towards
      // the leg's edge e1; the resultant bears on the hole.
      const auto& f = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio);
      if (etapa == Etapa::ContatoFurosApoio) {
        return contato::VerificarComponente(contato::Parcela::Vertical, f.Vb, f.Fdc, nbr8800::lfEntreFuros(d_.s, dh),
                                            d_.db, d_.t, d_.acoCantoneiras.fu);
      }
      const contato::Contato vertical = contato::VerificarComponente(
          contato::Parcela::Vertical, f.Vb, f.Fdc, nbr8800::lfBorda(d_.e2, dh), d_.db, d_.t, d_.acoCantoneiras.fu);
      const contato::Contato transversal =
          contato::VerificarComponente(contato::Parcela::Horizontal, ParcelaTransversalApoio(f), f.Fdc,
                                       nbr8800::lfBorda(d_.e1, dh), d_.db, d_.t, d_.acoCantoneiras.fu);
      return contato::Governante(vertical, transversal);
    }
    case Etapa::ContatoBordaHorizontalCantoneira: {
      // The leg on the beam web, towards its own edge: each angle takes half of what a beam-web
      // bolt carries, and of it the in-line share tears out towards the leg's edge while the
      // resultant bears on the hole (NBR 8800:2008, 6.3.3.3), as on the beam web.
      const auto& f = Obter<parafusos::ForcaAlma>(Etapa::ForcaParafusosAlma);
      return contato::VerificarComponente(contato::Parcela::Horizontal, f.Fh / kCantoneiras, f.Fdc / kCantoneiras,
                                          nbr8800::lfBorda(d_.e1, dh), d_.db, d_.t, d_.acoCantoneiras.fu);
    }
    case Etapa::ContatoFurosSuporte: {
      // The support bolts bear on the column flange or web, or on the supporting beam's web, with
      // its own steel; the support runs on past the angles, so only the holes limit lf.
      // The vertical share towards the next hole, the resultant bearing on the hole.
      const auto& f = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio);
      const float t = VigaPilar() && !o_.naAlmaDoPilar ? d_.apoio.tf : d_.apoio.tw;
      return contato::VerificarComponente(contato::Parcela::Vertical, f.Vb, f.Fdc, nbr8800::lfEntreFuros(d_.s, dh),
                                          d_.db, t, d_.acoApoio.fu);
    }
    case Etapa::EsforcosPlaca:
      return secao::EsforcosCantoneira(d_.Vsd, d_.Nsd, d_.m, d_.viga.tw, d_.e1);
    case Etapa::PropriedadesPlaca:
      return secao::PropriedadesPlaca(d_.t, hc(), d_.n, d_.db, d_.s);
    case Etapa::SecaoBrutaCortante:
      return secao::BrutaCortante(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                  Obter<secao::Propriedades>(Etapa::PropriedadesPlaca),
                                  d_.acoCantoneiras.fy);
    case Etapa::SecaoBrutaMomento:
      return secao::BrutaMomento(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                 Obter<secao::Propriedades>(Etapa::PropriedadesPlaca),
                                 d_.acoCantoneiras.fy);
    case Etapa::SecaoLiquidaCortante:
      return secao::LiquidaCortante(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                    Obter<secao::Propriedades>(Etapa::PropriedadesPlaca),
                                    d_.acoCantoneiras.fu);
    case Etapa::SecaoLiquidaMomento:
      return secao::LiquidaMomento(Obter<secao::Esforcos>(Etapa::EsforcosPlaca),
                                   Obter<secao::Propriedades>(Etapa::PropriedadesPlaca),
                                   d_.acoCantoneiras.fu);
    case Etapa::BlocoPlaca:
      return rasgamento::VerificarPlaca(d_.Vsd / 2.0f, d_.n, d_.s, d_.e1, d_.e2, d_.t, parafusos::dhLiquida(d_.db),
                                        d_.acoCantoneiras.fy, d_.acoCantoneiras.fu);
    case Etapa::TensaoAlmaCantoneiras:
      return rasgamento::VerificarTensaoAlma(Obter<solda::Grupo>(Etapa::SoldaAlma).fr, d_.bw,
                                             d_.viga.tw, d_.acoViga.fy);
    case Etapa::ForcaParafusosAlma: {
      parafusos::EntradaAlma a;
      a.Vsd = d_.Vsd;
      a.Nsd = d_.Nsd;
      a.n = d_.n;
      a.s = d_.s;
      a.m = d_.m;
      a.e1 = d_.e1;
      a.Fm = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fm;
      a.excentricidade = o_.excentricidade;
      return parafusos::ForcaNaAlma(a);
    }
    case Etapa::CisalhamentoAlma:
      return parafusos::VerificarCisalhamentoDoisPlanos(FdcAlma(), d_.db, d_.fub, o_.rosca, d_.comum);
    case Etapa::AtritoCalculoAlma:
      // The end bolt's in-line force, as in the shear check, over its two slip planes.
      return atrito::VerificarForcaCalculo(FdcAlma(), o_.ca, Tb(), kDoisPlanos);
    case Etapa::AtritoCaracteristicaAlma:
      return atrito::VerificarForcaCaracteristica(FdcAlma(), d_.db, d_.fub, kDoisPlanos);
    case Etapa::ContatoFurosAlma:
    case Etapa::ContatoBordaVerticalAlma:
    case Etapa::ContatoBordaHorizontalAlma: {
      // The bolts bear on the beam web: its thickness and the beam's steel, with the force of the
      // bolt, both angles' share. Each share tears out towards what lies in its own direction: the
      // vertical one towards the next hole and the web's edge above the bolts, the in-line one
      // towards the beam end; the resultant bears on the hole's wall.
      const auto& f = Obter<parafusos::ForcaAlma>(Etapa::ForcaParafusosAlma);
      float lf = nbr8800::lfEntreFuros(d_.s, dh);
      float F = f.Vb;
      contato::Parcela parcela = contato::Parcela::Vertical;
      if (etapa == Etapa::ContatoBordaVerticalAlma) {
        // The beam on a beam is coped at the top: the cut is the web's edge above the bolts.
        lf = nbr8800::lfBorda(BordaVerticalAlma(!VigaPilar(), d_.L1, RecorteAlma(), d_.e2), dh);
      }
      if (etapa == Etapa::ContatoBordaHorizontalAlma) {
        // The holes stand m − e1 from the support, the beam end e from it.
        lf = nbr8800::lfBorda(d_.m - d_.e1 - d_.e, dh);
        F = f.Fh;
        parcela = contato::Parcela::Horizontal;
      }
      return contato::VerificarComponente(parcela, F, f.Fdc, lf, d_.db, d_.viga.tw, d_.acoViga.fu);
    }
    case Etapa::BlocoAlmaViga: {
      if (VigaPilar()) EtapaAlheia(etapa);
      const rasgamento::GeometriaBlocoAlma g{d_.m, d_.e1, d_.e, d_.L1, RecorteAlma(), d_.n, d_.s};
      return rasgamento::VerificarAlma(d_.Vsd, g, parafusos::dhLiquida(d_.db), d_.viga.tw, d_.acoViga.fy,
                                       d_.acoViga.fu);
    }
    case Etapa::CisalhamentoAlmaViga: {
      if (VigaPilar()) EtapaAlheia(etapa);
      // Coped at the top by the web block's clearance; with the bottom cope the beam ends rv above
      // the supporting beam's bottom flange, as the cope is decided.
      const float fundo =
          o_.recorte ? std::min(d_.viga.d, d_.apoio.d - d_.apoio.tf - d_.rv) : d_.viga.d;
      return rasgamento::VerificarCisalhamentoAlma(d_.Vsd, rasgamento::AlturaAlmaRecortada(fundo, RecorteAlma()),
                                                   d_.n, parafusos::dhLiquida(d_.db), d_.viga.tw,
                                                   d_.acoViga.fy, d_.acoViga.fu);
    }
    case Etapa::FlexaoAbasApoio: {
      alavanca::EntradaAba a;
      a.T = Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Nb;
      a.m = d_.m;
      a.t = d_.t;
      a.e1 = d_.e1;
      a.e2 = d_.e2;
      a.s = d_.s;
      a.db = d_.db;
      a.fy = d_.acoCantoneiras.fy;
      return alavanca::VerificarAba(a);
    }
    case Etapa::TracaoAlavancaApoio:
      return alavanca::VerificarTracao(Obter<alavanca::Aba>(Etapa::FlexaoAbasApoio),
                                       Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdn,
                                       Obter<parafusos::Tracao>(Etapa::TracaoApoio).FtRd);
    default:
      EtapaAlheia(etapa);
  }
}

}  // namespace pelvarn::web_cleat
