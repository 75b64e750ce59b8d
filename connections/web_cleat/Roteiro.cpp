#include "connections/web_cleat/Roteiro.h"

#include "connections/web_cleat/Atrito.h"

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
  r.Titulo1("Verificação da ligação por atrito")
      .Titulo2("Verificação para força cortante de cálculo")
      .Escrever(calculo);
  if (atrito::ClasseA(ca)) {
    r.Titulo2("Verificação para força cortante característica").Escrever(caracteristica);
  }
}

}  // namespace

std::vector<Passo> RoteiroTflig3(const OpcoesTflig3& o) {
  const bool parafusada = !o.soldada;
  Rota r;
  r.Progresso(0);
  r.Progresso(1).Titulo1("Verificação da altura da tala").Escrever(Etapa::Altura);
  r.Progresso(2);

  if (o.soldada) {
    r.Progresso(202)
        .Titulo1("Verificação das soldas da tala na alma da viga")
        .Escrever(Etapa::SoldaAlma, {203, 204, 205});
  }

  r.Progresso(3);
  if (o.bibliotecaHospedeira) {
    r.Titulo1("Verificação da solda da tala chegando na viga");
  } else if (o.vigaViga) {
    r.Titulo1("Verificação da solda da tala chegando na viga de apoio");
  } else {
    r.Titulo1("Verificação da solda da tala chegando no pilar");
  }
  r.Escrever(Etapa::SoldaApoio);
  const bool flexaoLocal = o.bibliotecaHospedeira ? !o.mesaPilar : !o.vigaViga;
  if (flexaoLocal) {
    r.Titulo1("Verificação da flexão local da alma do apoio").Escrever(Etapa::FlexaoLocalAlma);
  }

  r.Progresso(401);
  if (o.soldada) {
    r.Titulo1("Verificação da tala")
        .Titulo2("Verificação do cisalhamento máximo")
        .Progresso(402)
        .Escrever(Etapa::TalaCisalhamentoMaximo);
    r.Progresso(403)
        .Calcular(Etapa::TalaTensaoNormalMaxima)
        .Titulo2("Verificação da tensão normal máxima")
        .Escrever(Etapa::TalaTensaoNormalMaxima);
  }
  r.Progresso(5);
  if (o.soldada) {
    r.Titulo1("Verificação do rasgamento na alma da viga").Escrever(Etapa::RasgamentoAlmaTala);
  }

  r.Progresso(6);
  if (parafusada) {
    r.Calcular(Etapa::ForcaParafusosTala)
        .Titulo1("Verificação dos Parafusos")
        .Escrever(Etapa::ForcaParafusosTala)
        .Titulo2("Verificação do cisalhamento ( ligação por contato )")
        .Escrever(Etapa::CisalhamentoAlma);
    if (o.atrito) {
      VerificacoesAtrito(r, o.ca, Etapa::AtritoCalculoAlma, Etapa::AtritoCaracteristicaAlma);
    }

    r.Progresso(701)
        .Titulo1("Verificação da pressão de contato na chapa ( alma da viga )")
        .Titulo2("Verificação do rasgamento entre furos consecutivos")
        .Escrever(Etapa::ContatoFurosAlma);
    r.Progresso(702)
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção vertical )")
        .Escrever(Etapa::ContatoBordaVerticalAlma);
    r.Progresso(703)
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção horizontal )")
        .Escrever(Etapa::ContatoBordaHorizontalAlma);

    r.Progresso(801)
        .Titulo1("Verificação da tala")
        .Escrever(Etapa::EsforcosPlaca)
        .Titulo2("Verificação da seção bruta")
        .TituloMesmo("1.Verificação da tensão provocada pela força cortante")
        .Progresso(802)
        .Calcular(Etapa::PropriedadesPlaca)
        .Progresso(80301)
        .Escrever(Etapa::SecaoBrutaCortante);
    r.Progresso(80302)
        .TituloMesmo("2.Verificação da tensão provocada pelo momento fletor")
        .Escrever(Etapa::SecaoBrutaMomento);
    r.Progresso(80401)
        .Titulo2("Verificação da seção líquida")
        .TituloMesmo("1.Verificação da tensão provocada pela força cortante na seção líquida")
        .Escrever(Etapa::SecaoLiquidaCortante);
    r.Progresso(80402)
        .TituloMesmo("2.Verificação da tensão provocada pelo momento fletor na seção líquida")
        .Escrever(Etapa::SecaoLiquidaMomento);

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
          .Titulo1("Verificação do colapso por rasgamento da alma da viga")
          .Escrever(Etapa::BlocoAlmaViga);
    }
    if (o.recorte) r.Progresso(15);
  }
  return std::move(r).Passos();
}

std::vector<Passo> RoteiroCantoneiras(const OpcoesCantoneiras& o, const DadosCantoneiras& d) {
  const bool pilar = o.forma == FormaCantoneiras::VigaPilar;
  const bool parafusada = !o.soldada;
  Rota r;
  r.Progresso(1).Titulo1("Verificação da altura das cantoneiras").Escrever(Etapa::Altura);

  if (o.soldada) {
    if (pilar) r.Progresso(21).Progresso(22);
    r.Titulo1("Verificação das soldas nas cantoneiras").Escrever(Etapa::SoldaAlma, {23, 24, 0});
  }

  // Bolts in the outstanding legs, at the support.
  r.Progresso(31).Calcular(Etapa::ForcasParafusosApoio, {321, 322, 323});
  r.Titulo1(pilar ? "Verificação dos Parafusos" : "Verificação dos Parafusos no apoio")
      .Escrever(Etapa::ForcasParafusosApoio);
  r.Progresso(324)
      .Titulo2("Verificação do cisalhamento ( ligação por contato )")
      .Escrever(Etapa::CisalhamentoApoio);
  r.Progresso(325).Titulo2("Verificação da tração").Escrever(Etapa::TracaoApoio);
  r.Progresso(326)
      .Titulo2(pilar ? "Verificação da interação Tração mais Cisalhamento"
                     : "Verificação da interação Tração + Cisalhamento")
      .Escrever(Etapa::InteracaoApoio);

  const bool altaResistencia =
      pilar ? atrito::AtritoPermitidoPorFub(d.fub) : atrito::AtritoPermitidoPorNome(d.parafuso);
  if (altaResistencia) {
    r.Progresso(327);
    if (o.atrito) {
      VerificacoesAtrito(r, o.ca, Etapa::AtritoCalculoApoio, Etapa::AtritoCaracteristicaApoio);
      r.Titulo1("Verificação da resistência total da conexão ao deslizamento")
          .Escrever(Etapa::AtritoTotalApoio);
    }
  }

  r.Titulo1("Verificação da pressão de contato na chapa")
      .Titulo2("Verificação do rasgamento entre furos consecutivos")
      .Progresso(41)
      .Escrever(Etapa::ContatoFurosApoio);
  r.Titulo2("Verificação do rasgamento entre furo e borda")
      .Progresso(42)
      .Escrever(Etapa::ContatoBordaApoio);

  // One angle, gross and net sections.
  r.Titulo1("Verificação das cantoneiras")
      .Titulo2("Verificação da tensão provocada pela força cortante na seção bruta")
      .Progresso(51)
      .Calcular(Etapa::EsforcosPlaca)
      .Progresso(52)
      .Calcular(Etapa::PropriedadesPlaca)
      .Progresso(531)
      .Escrever(Etapa::SecaoBrutaCortante);
  r.Progresso(532)
      .Titulo2("Verificação da tensão provocada pelo momento fletor na seção bruta")
      .Escrever(Etapa::SecaoBrutaMomento);
  r.Progresso(541)
      .Titulo2(pilar ? "Verificação da tensão provocada pela força cortante na seção líquida"
                     : "Verificação da tensão provocada pela força cortante")
      .Escrever(Etapa::SecaoLiquidaCortante);
  r.Progresso(542)
      .Titulo2("Verificação da tensão provocada pelo momento fletor na seção líquida")
      .Escrever(Etapa::SecaoLiquidaMomento);

  r.Progresso(6)
      .Titulo1("Verificação do colapso por rasgamento nas cantoneiras")
      .Escrever(Etapa::BlocoPlaca);
  if (o.soldada) {
    r.Progresso(7)
        .Titulo1("Verificação do rasgamento da alma da viga")
        .Escrever(Etapa::TensaoAlmaCantoneiras);
  }

  // Bolts through the beam web and both angles.
  if (parafusada) {
    r.Progresso(8);
    if (pilar) {
      r.Titulo1("Verificação dos Parafusos na ligação entre a alma da viga e as cantoneiras")
          .Escrever(Etapa::ForcaParafusosAlma)
          .Titulo2("Verificação do cisalhamento ( ligação por contato )");
    } else {
      r.Titulo1("Verificação dos parafusos na ligação entre a alma da viga e as cantoneiras")
          .Titulo2("Verificação do cisalhamento");
    }
    r.Progresso(9).Escrever(Etapa::CisalhamentoAlma);
    if (o.atrito) {
      VerificacoesAtrito(r, o.ca, Etapa::AtritoCalculoAlma, Etapa::AtritoCaracteristicaAlma);
    }
    r.Progresso(101)
        .Titulo1("Verificação da pressão de contato na chapa ( alma da viga )")
        .Titulo2("Verificação do rasgamento entre furos consecutivos")
        .Escrever(Etapa::ContatoFurosAlma);
    r.Progresso(102)
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção vertical )")
        .Escrever(Etapa::ContatoBordaVerticalAlma);
    r.Progresso(103)
        .Titulo2("Verificação do rasgamento entre furo e borda ( direção horizontal )")
        .Escrever(Etapa::ContatoBordaHorizontalAlma);
  }

  if (pilar) {
    r.Progresso(110).Progresso(10).Progresso(120).Progresso(130).Progresso(140);
  } else {
    r.Progresso(110).Progresso(120).Progresso(130);
    if (parafusada) {
      r.Progresso(1501)
          .Titulo1("Verificação do colapso por rasgamento da alma da viga")
          .Escrever(Etapa::BlocoAlmaViga);
    }
  }
  return std::move(r).Passos();
}

}  // namespace pelvarn::web_cleat
