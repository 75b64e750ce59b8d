#include "connections/web_cleat/Roteiro.h"

#include "app/checks/EscritaSoldaFilete.h"
#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat {

namespace {

class Rota {
 public:
  Rota& Progresso(int codigo) {
    Passo p;
    p.acao = Acao::Progresso;
    p.codigo = codigo;
    passos_.push_back(p);
    return *this;
  }
  // An empty line of the report.
  Rota& Linha() {
    Passo p;
    p.acao = Acao::Linha;
    passos_.push_back(p);
    return *this;
  }
  Rota& Titulo(Nivel nivel, std::string_view titulo) {
    Passo p;
    p.acao = Acao::Titulo;
    p.nivel = nivel;
    p.titulo = titulo;
    passos_.push_back(p);
    return *this;
  }
  Rota& Titulo1(std::string_view titulo) { return Titulo(Nivel::Um, titulo); }
  Rota& Titulo2(std::string_view titulo) { return Titulo(Nivel::Dois, titulo); }
  Rota& TituloMesmo(std::string_view titulo) { return Titulo(Nivel::Mesmo, titulo); }
  Rota& Calcular(Etapa etapa, std::array<int, 3> codigosInternos = {}) {
    return AdicionarEtapa(Acao::Calcular, etapa, codigosInternos);
  }
  Rota& Escrever(Etapa etapa, std::array<int, 3> codigosInternos = {}) {
    return AdicionarEtapa(Acao::Escrever, etapa, codigosInternos);
  }
  std::vector<Passo> Passos() && { return std::move(passos_); }

 private:
  Rota& AdicionarEtapa(Acao acao, Etapa etapa, std::array<int, 3> codigosInternos) {
    Passo p;
    p.acao = acao;
    p.etapa = etapa;
    p.codigosInternos = codigosInternos;
    passos_.push_back(p);
    return *this;
  }

  std::vector<Passo> passos_;
};

// The slip-critical checks of one bolt group: the design force, and the characteristic force for
// surfaces of class A.
void VerificacoesAtrito(Rota& r, float ca, Etapa calculo, Etapa caracteristica) {
  r.Linha()
      .Titulo1("Verificação da ligação por atrito")
      .Titulo2("Verificação para força cortante de cálculo")
      .Linha()
      .Escrever(calculo);
  if (atrito::ClasseA(ca)) {
    r.Linha().Titulo2("Verificação para força cortante característica").Linha().Escrever(caracteristica);
  }
}

// The supported beam's web at a beam-to-beam connection, coped, in shear along the bolt line.
void CisalhamentoAlmaRecortada(Rota& r) {
  r.Progresso(1701)
      .Linha()
      .Titulo1("Verificação do cisalhamento da alma da viga na linha de parafusos")
      .Linha()
      .Escrever(Etapa::CisalhamentoAlmaViga);
}

}  // namespace

std::vector<Passo> RoteiroTflig3(const OpcoesTflig3& o, const DadosTflig3& d) {
  const bool parafusada = !o.soldada;
  Rota r;
  r.Progresso(0);
  r.Progresso(1).Linha().Titulo1("Verificação da altura da tala").Linha().Escrever(Etapa::Altura);
  r.Progresso(2);

  if (o.soldada) {
    r.Progresso(202)
        .Linha()
        .Titulo1("Verificação das soldas da tala na alma da viga")
        .Linha()
        .Escrever(Etapa::SoldaAlma, {203, 204, 205});
  }

  r.Progresso(3).Linha();
  if (o.construcao == Construcao::BibliotecaHost) {
    r.Titulo1("Verificação da solda da tala chegando na viga");
  } else if (o.vigaViga) {
    r.Titulo1("Verificação da solda da tala chegando na viga de apoio");
  } else {
    r.Titulo1("Verificação da solda da tala chegando no pilar");
  }
  r.Linha().Escrever(Etapa::SoldaApoio);
  r.Linha().Titulo2(checks::kTituloPernasFilete).Linha().Escrever(Etapa::DimensoesSoldas);
  const bool flexaoLocal = o.construcao == Construcao::BibliotecaHost ? !o.mesaPilar : !o.vigaViga;
  if (flexaoLocal) {
    r.Linha()
        .Titulo1("Verificação da flexão local da alma do apoio")
        .Linha()
        .Escrever(Etapa::FlexaoLocalAlma);
  }

  r.Progresso(401);
  if (o.soldada) {
    r.Linha()
        .Titulo1("Verificação da tala")
        .Titulo2("Verificação do cisalhamento máximo")
        .Linha()
        .Progresso(402)
        .Escrever(Etapa::TalaCisalhamentoMaximo);
    r.Progresso(403)
        .Calcular(Etapa::TalaTensaoNormalMaxima)
        .Linha()
        .Titulo2("Verificação da tensão normal máxima")
        .Linha()
        .Escrever(Etapa::TalaTensaoNormalMaxima);
  }
  r.Progresso(5);
  if (o.soldada) {
    r.Linha()
        .Titulo1("Verificação do rasgamento na alma da viga")
        .Linha()
        .Escrever(Etapa::RasgamentoAlmaTala);
  }

  r.Progresso(6);
  if (parafusada) {
    r.Calcular(Etapa::ForcaParafusosTala)
        .Linha()
        .Titulo1("Verificação dos Parafusos")
        .Linha()
        .Escrever(Etapa::ForcaParafusosTala)
        .Linha()
        .Titulo2("Verificação do cisalhamento ( ligação por contato )")
        .Linha()
        .Escrever(Etapa::CisalhamentoAlma);
    if (o.atrito && atrito::AtritoPermitidoPorFub(d.fub)) {
      VerificacoesAtrito(r, o.ca, Etapa::AtritoCalculoAlma, Etapa::AtritoCaracteristicaAlma);
    }

    r.Progresso(701)
        .Linha()
        .Titulo1("Verificação da pressão de contato na chapa ( alma da viga )")
        .Titulo2("Verificação do rasgamento entre furos consecutivos")
        .Linha()
        .Escrever(Etapa::ContatoFurosAlma);
    r.Progresso(702)
        .Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção vertical )")
        .Linha()
        .Escrever(Etapa::ContatoBordaVerticalAlma);
    r.Progresso(703)
        .Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção horizontal )")
        .Linha()
        .Escrever(Etapa::ContatoBordaHorizontalAlma);

    // The same bolts bear on the cleat, with its own thickness, steel and edges.
    r.Progresso(704)
        .Linha()
        .Titulo1("Verificação da pressão de contato na tala")
        .Titulo2("Verificação do rasgamento entre furos consecutivos")
        .Linha()
        .Escrever(Etapa::ContatoFurosTala);
    r.Progresso(705)
        .Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção vertical )")
        .Linha()
        .Escrever(Etapa::ContatoBordaVerticalTala);
    r.Progresso(706)
        .Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção horizontal )")
        .Linha()
        .Escrever(Etapa::ContatoBordaHorizontalTala);

    r.Progresso(801)
        .Linha()
        .Titulo1("Verificação da tala")
        .Linha()
        .Escrever(Etapa::EsforcosPlaca)
        .Linha()
        .Titulo2("Verificação da seção bruta")
        .TituloMesmo("1.Verificação da tensão provocada pela força cortante")
        .Linha()
        .Progresso(802)
        .Calcular(Etapa::PropriedadesPlaca)
        .Progresso(80301)
        .Escrever(Etapa::SecaoBrutaCortante);
    r.Progresso(80302)
        .Linha()
        .TituloMesmo("2.Verificação da tensão provocada pelo momento fletor")
        .Linha()
        .Escrever(Etapa::SecaoBrutaMomento);
    r.Progresso(80401)
        .Linha()
        .Titulo2("Verificação da seção líquida")
        .TituloMesmo("1.Verificação da tensão provocada pela força cortante na seção líquida")
        .Linha()
        .Escrever(Etapa::SecaoLiquidaCortante);
    r.Progresso(80402)
        .Linha()
        .TituloMesmo("2.Verificação da tensão provocada pelo momento fletor na seção líquida")
        .Linha()
        .Escrever(Etapa::SecaoLiquidaMomento);

    // The block shear heading stands without empty lines around it.
    r.Progresso(9)
        .Titulo1("Verificação do colapso por rasgamento nas talas")
        .Escrever(Etapa::BlocoPlaca);
  }

  if (!o.vigaViga) {
    r.Progresso(1301);
  } else {
    if (!o.recorte) r.Progresso(1302);
    if (parafusada) {
      r.Progresso(1401)
          .Linha()
          .Titulo1("Verificação do colapso por rasgamento da alma da viga")
          .Escrever(Etapa::BlocoAlmaViga);
    }
    if (o.recorte) r.Progresso(15);
    if (parafusada) CisalhamentoAlmaRecortada(r);
  }
  return std::move(r).Passos();
}

std::vector<Passo> RoteiroCantoneiras(const OpcoesCantoneiras& o, const DadosCantoneiras& d) {
  const bool pilar = o.forma == FormaCantoneiras::VigaPilar;
  const bool parafusada = !o.soldada;
  Rota r;
  // The data echo ends with an empty line: none before the first heading.
  r.Progresso(1).Titulo1("Verificação da altura das cantoneiras").Linha().Escrever(Etapa::Altura);

  if (o.soldada) {
    if (pilar) r.Progresso(21).Progresso(22);
    r.Linha()
        .Titulo1("Verificação das soldas nas cantoneiras")
        .Linha()
        .Escrever(Etapa::SoldaAlma, {23, 24, 0});
    r.Linha().Titulo2(checks::kTituloPernasFilete).Linha().Escrever(Etapa::DimensoesSoldas);
  }

  // Bolts in the outstanding legs, at the support.
  r.Progresso(31).Calcular(Etapa::ForcasParafusosApoio, {321, 322, 323});
  r.Linha()
      .Titulo1(pilar ? "Verificação dos Parafusos" : "Verificação dos Parafusos no apoio")
      .Linha()
      .Escrever(Etapa::ForcasParafusosApoio)
      .Linha();
  r.Progresso(324)
      .Titulo2("Verificação do cisalhamento ( ligação por contato )")
      .Linha()
      .Escrever(Etapa::CisalhamentoApoio);
  r.Progresso(325).Linha().Titulo2("Verificação da tração").Linha().Escrever(Etapa::TracaoApoio);
  r.Progresso(326)
      .Linha()
      .Titulo2(pilar ? "Verificação da interação Tração mais Cisalhamento"
                     : "Verificação da interação Tração + Cisalhamento")
      .Linha()
      .Escrever(Etapa::InteracaoApoio);

  // Slip checks apply to high-strength bolts only, in every bolt group.
  const bool altaResistencia = atrito::AtritoPermitidoPorFub(d.fub);
  const bool atritoNoApoio = altaResistencia && (pilar || atrito::AtritoPermitidoPorNome(d.parafuso));
  if (atritoNoApoio) {
    r.Progresso(327);
    if (o.atrito) {
      VerificacoesAtrito(r, o.ca, Etapa::AtritoCalculoApoio, Etapa::AtritoCaracteristicaApoio);
      // No empty line before this heading; its check opens with one of its own.
      r.Titulo1("Verificação da resistência total da conexão ao deslizamento")
          .Escrever(Etapa::AtritoTotalApoio);
    }
  }

  r.Linha()
      .Titulo1("Verificação da pressão de contato na chapa")
      .Titulo2("Verificação do rasgamento entre furos consecutivos")
      .Linha()
      .Progresso(41)
      .Escrever(Etapa::ContatoFurosApoio);
  r.Linha()
      .Titulo2("Verificação do rasgamento entre furo e borda")
      .Linha()
      .Progresso(42)
      .Escrever(Etapa::ContatoBordaApoio);
  if (parafusada) {
    // The leg on the beam web, from its hole to its own edge.
    r.Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção horizontal )")
        .Linha()
        .Progresso(43)
        .Escrever(Etapa::ContatoBordaHorizontalCantoneira);
  }
  // The support under the angles, with its own thickness and steel.
  r.Linha()
      .Titulo1(pilar ? "Verificação da pressão de contato no pilar" : "Verificação da pressão de contato na viga de apoio")
      .Titulo2("Verificação do rasgamento entre furos consecutivos")
      .Linha()
      .Progresso(44)
      .Escrever(Etapa::ContatoFurosSuporte);

  // One angle, gross and net sections.
  r.Titulo1("Verificação das cantoneiras")
      .Titulo2("Verificação da tensão provocada pela força cortante na seção bruta")
      .Linha()
      .Progresso(51)
      .Calcular(Etapa::EsforcosPlaca)
      .Progresso(52)
      .Calcular(Etapa::PropriedadesPlaca)
      .Progresso(531)
      .Escrever(Etapa::SecaoBrutaCortante);
  r.Progresso(532)
      .Titulo2("Verificação da tensão provocada pelo momento fletor na seção bruta")
      .Linha()
      .Escrever(Etapa::SecaoBrutaMomento);
  r.Progresso(541)
      .Linha()
      .Titulo2(pilar ? "Verificação da tensão provocada pela força cortante na seção líquida"
                     : "Verificação da tensão provocada pela força cortante")
      .Linha()
      .Escrever(Etapa::SecaoLiquidaCortante);
  r.Progresso(542)
      .Linha()
      .Titulo2("Verificação da tensão provocada pelo momento fletor na seção líquida")
      .Linha()
      .Escrever(Etapa::SecaoLiquidaMomento);

  r.Progresso(6)
      .Titulo1("Verificação do colapso por rasgamento nas cantoneiras")
      .Escrever(Etapa::BlocoPlaca);
  if (o.soldada) {
    r.Progresso(7)
        .Linha()
        .Titulo1("Verificação do rasgamento da alma da viga")
        .Linha()
        .Escrever(Etapa::TensaoAlmaCantoneiras);
  }

  // Bolts through the beam web and both angles.
  if (parafusada) {
    r.Progresso(8).Linha();
    if (pilar) {
      r.Titulo1("Verificação dos Parafusos na ligação entre a alma da viga e as cantoneiras")
          .Linha()
          .Escrever(Etapa::ForcaParafusosAlma)
          .Linha()
          .Titulo2("Verificação do cisalhamento ( ligação por contato )");
    } else {
      r.Titulo1("Verificação dos parafusos na ligação entre a alma da viga e as cantoneiras")
          .Titulo2("Verificação do cisalhamento")
          .Linha()
          .Escrever(Etapa::ForcaParafusosAlma);
    }
    r.Progresso(9).Escrever(Etapa::CisalhamentoAlma);
    if (o.atrito && altaResistencia) {
      VerificacoesAtrito(r, o.ca, Etapa::AtritoCalculoAlma, Etapa::AtritoCaracteristicaAlma);
    }
    r.Progresso(101)
        .Linha()
        .Titulo1("Verificação da pressão de contato na chapa ( alma da viga )")
        .Titulo2("Verificação do rasgamento entre furos consecutivos")
        .Linha()
        .Escrever(Etapa::ContatoFurosAlma);
    r.Progresso(102)
        .Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção vertical )")
        .Linha()
        .Escrever(Etapa::ContatoBordaVerticalAlma);
    r.Progresso(103)
        .Linha()
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção horizontal )")
        .Linha()
        .Escrever(Etapa::ContatoBordaHorizontalAlma);
  }

  if (pilar) {
    r.Progresso(110).Progresso(10).Progresso(120).Progresso(130).Progresso(140);
  } else {
    r.Progresso(110).Progresso(120).Progresso(130);
    if (parafusada) {
      r.Progresso(1501)
          .Linha()
          .Titulo1("Verificação do colapso por rasgamento da alma da viga")
          .Escrever(Etapa::BlocoAlmaViga);
      CisalhamentoAlmaRecortada(r);
    }
  }

  // The outstanding legs bend under the beam's tension (NBR 8800:2008, 6.3.5).
  if (AbasTracionadas(d.Nsd)) {
    r.Progresso(1601)
        .Linha()
        .Titulo1("Verificação das abas das cantoneiras no apoio sob tração")
        .Titulo2("Verificação da flexão das abas")
        .Linha()
        .Escrever(Etapa::FlexaoAbasApoio);
    r.Progresso(1602)
        .Linha()
        .Titulo2("Verificação da tração nos parafusos com o efeito de alavanca")
        .Linha()
        .Escrever(Etapa::TracaoAlavancaApoio);
  }
  return std::move(r).Passos();
}

bool AbasTracionadas(float Nsd) { return Nsd > 0.0f; }

}  // namespace pelvarn::web_cleat
