// Tfvprig::Calcular: the calculation of the rigid end-plate connection (Vprig.h) written into the
// report and the summary, check by check, after the input data.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/EscritaVerificacao.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/end_plate/Escrita.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/FormularioComum.h"
#include "connections/end_plate/Vprig.h"

namespace pelvarn::end_plate {

namespace {

using namespace vprig;

constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 280;
// Paragraph style of the report's title line.
constexpr int kParagrafoTitulo = 4;
constexpr int kAlinhamentoFigura = 4;

// Between the value and the description of a line.
const std::string kSeparador = "      ";

// The label of an element's steel in the summary: the word and the element of that grid row.
std::string RotuloAco(const vcl::TStringGrid& grade, int linha) { return "Aço " + grade.Cells(0, linha); }

void DadosDeEntrada(Tfvprig& f, Escrita& w, const Entradas& e) {
  Tfrtf& rtf = *f.Relatorio();
  Tfres& res = *f.Resumo();
  const ValoresEntrada& v = f.Valores();
  const vcl::TStringGrid& grade = *f.sg_aco;
  Tfaco& acos = *f.DialogoAco();
  auto numero = [&](int n, std::string_view unidade) { return f.FormatarValor(v.Real(n)) + std::string(unidade); };
  auto mpa = [&](std::string_view elemento, std::string_view chave) {
    return f.FormatarValor(acos.ValorAco(elemento, chave)) + " MPa";
  };

  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  rtf.AdicionarLinha("LIGAÇÃO VIGA-PILAR RÍGIDA", kEstiloTitulo, kParagrafoTitulo, false);
  w.Vazia();
  rtf.AdicionarFiguraAlinhada(Escrita::CaminhoFigura("zuz6.bmp"), kAlinhamentoFigura);
  w.Vazia();
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();

  res.IniciarTabela(11, 2, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Viga Perfil", f.lbl_perfil1->Caption());
  res.AdicionarLinhaTabela(RotuloAco(grade, 0), grade.Cells(1, 0));
  res.AdicionarLinhaTabela("Pilar Perfil", f.lbl_perfil2->Caption());
  res.AdicionarLinhaTabela(RotuloAco(grade, 1), grade.Cells(1, 1));
  res.AdicionarLinhaTabela("NSd", f.Entrada(7)->Text() + " " + w.UnidadeForca());
  res.AdicionarLinhaTabela("VSd", f.Entrada(8)->Text() + " " + w.UnidadeForca());
  res.AdicionarLinhaTabela("MSd", f.Entrada(19)->Text() + " " + w.UnidadeForca() + "." + w.UnidadeComprimento());
  res.AdicionarLinhaTabela("Solda", f.lbl_solda->Caption());
  res.AdicionarLinhaTabela("Parafusos", f.Entrada(20)->Text() + " mm" + " - " + f.Label36->Caption());
  res.AdicionarLinhaTabela("Chapa de Topo", f.Entrada(15)->Text() + " mm");
  res.InserirTabela();

  w.Tabela(f.TituloSolicitacoes(), 4,
           {{"Esforço normal nas diagonais(NSd)", f.ForcaDigitada(e.NSd)},
            {"Esforço cortante nas diagonais(VSd)", f.ForcaDigitada(e.VSd)},
            {"Momento nas diagonais(MSd)", f.MomentoDigitado(e.MSd)}});
  w.Tabela("Parafusos", 7,
           {{"Tipo", f.Label36->Caption()},
            {"Tensão de escoamneto(fy)", numero(3, " MPa")},
            {"Tensão de ruptura(fu)", numero(4, " MPa")},
            {"Número de parafusos", std::to_string(kNumeroParafusos)},
            {"Diâmetro", numero(20, " mm")},
            {"Rosca inclusa no plano de corte", f.cbx_rosca->Checked() ? "SIM" : "NÂO"}});
  w.Tabela("Espaçamentos", 8,
           {{"e1", numero(10, " mm")},
            {"e2", numero(11, " mm")},
            {"e3", numero(12, " mm")},
            {"e4", numero(13, " mm")},
            {"e5", numero(14, " mm")},
            {"g", numero(16, " mm")},
            {"R", numero(31, " mm")}});
  w.Tabela("Viga", 5,
           {{"Perfil", f.lbl_perfil1->Caption()},
            {"Aço", grade.Cells(1, 0)},
            {"Tensão de escoamento(fy)", mpa(kElementoViga, "fy")},
            {"Tensão de ruptura(fu)", mpa(kElementoViga, "fu")}});
  w.Tabela("Pilar", 5,
           {{"Perfil", f.lbl_perfil2->Caption()},
            {"Aço", grade.Cells(1, 1)},
            {"Tensão de escoamento(fy)", mpa(kElementoPilar, "fy")},
            {"Tensão de ruptura(fu)", mpa(kElementoPilar, "fu")}});
  w.Tabela("Chapa", 5,
           {{"Aço", grade.Cells(1, 2)},
            {"Tensão de escoamento(fy)", mpa(kElementoChapa, "fy")},
            {"Tensão de ruptura(fu)", mpa(kElementoChapa, "fu")},
            {"tch", numero(15, " mm")}});
  w.Tabela("Solda", 5,
           {{"Eletrodo", f.lbl_solda->Caption()},
            {"bs", numero(6, " mm")},
            {"bs", numero(30, " mm")},
            {"Tensão de ruptura da solda(fw)", numero(5, " MPa")}});

  res.AdicionarLinha("", kEstiloNormal, 0);
  w.Vazia();
}

// ----- The checks: each opens with an empty line and its headings (Vprig.h); an empty line
// follows a level-2 heading and a level-1 heading without one.

void AbrirEtapa(Escrita& w, Etapa etapa) {
  const vprig::Titulos& t = TitulosDe(etapa);
  w.Vazia();
  if (!t.nivel1.empty()) w.Titulo1(t.nivel1);
  if (!t.nivel2.empty()) w.Titulo2(t.nivel2);
  w.Vazia();
}

void Demanda(Escrita& w, std::string_view rotulo, const std::string& valor, std::string_view descricao = {}) {
  std::string linha = std::string(rotulo) + " = " + valor;
  if (!descricao.empty()) linha += kSeparador + std::string(descricao);
  w.Linha(linha);
}

std::string Descricao(std::string_view texto) { return kSeparador + std::string(texto); }

void Viga(Escrita& w, const Resultado& r) {
  AbrirEtapa(w, Etapa::EsforcosMesas);
  Demanda(w, "Ft", w.Forca(r.esforcos.Ft), "Força máxima de tração");
  Demanda(w, "Fc", w.Forca(r.esforcos.Fc), "Força máxima de compressão");

  const MesaTracionada& mt = r.mesaTracionada;
  AbrirEtapa(w, Etapa::MesaTracionada);
  Demanda(w, "Fnt", w.Tensao(mt.Fnt), "Tensão na mesa tracionada");
  w.Fim(mt.v, {.formula = "zuz6_1.bmp", .valor = w.Tensao(mt.fRt),
               .descricao = Descricao("Resistência da mesa tracionada"), .passou = "zuz6_2.bmp", .falhou = "zuz6_3.bmp",
               .razao = "zuz6_4.bmp"});

  const MesaComprimida& mc = r.mesaComprimida;
  AbrirEtapa(w, Etapa::MesaComprimida);
  w.Formula("zuz6_4_1.bmp", w.Numero(mc.q.lambda), Descricao("Parâmetro de esbeltez da mesa comprimida"));
  // A welded beam whose limits of NBR 8800:2008, Anexo F, F.2 c) govern shows them with its kc.
  const bool soldada = mc.q.kc > 0.0f;
  if (soldada) w.Formula("zuz6_4_4.bmp", w.Numero(mc.q.kc), Descricao("Coeficiente kc da mesa de perfil soldado"));
  w.Formula(soldada ? "zuz6_4_5.bmp" : "zuz6_4_2.bmp", w.Numero(mc.q.lambdaP),
            Descricao("Parâmetro de esbeltez da mesa comprimida para o início da plastificação"));
  w.Formula(soldada ? "zuz6_4_6.bmp" : "zuz6_4_3.bmp", w.Numero(mc.q.lambdaR),
            Descricao("Parâmetro de esbeltez da mesa comprimida para o início do escoamento"));
  Demanda(w, "Qs", w.Numero(mc.q.Qs), "Fator de redução associado à instabilidade local");
  Demanda(w, "Fnc", w.Tensao(mc.Fnc), "Tensão na mesa comprimida");
  w.Fim(mc.v, {.formula = "zuz6_5.bmp", .valor = w.Tensao(mc.fRc), .passou = "zuz6_6.bmp", .falhou = "zuz6_7.bmp",
               .razao = "zuz6_8.bmp"});

  AbrirEtapa(w, Etapa::ForcaTensaoMaximas);
  Demanda(w, "Fmax", w.Forca(r.maximas.Fmax), "Força máxima atuante na viga");
  Demanda(w, "Fndmesa", w.Tensao(r.maximas.Fndmesa), "Maior tensão nas mesas da viga");

  const SoldaMesas& sm = r.soldaMesas;
  AbrirEtapa(w, Etapa::SoldaMesas);
  Demanda(w, "Lw", w.Comprimento(sm.Lw), "Comprimento de solda nas mesas (2·bf − tw)");
  Demanda(w, "A", w.Area(sm.A), "Área efetiva de solda");
  w.Formula("zuz6_9.bmp", w.Forca(sm.Rb1), Descricao("Resistência do metal base"));
  w.Formula("zuz6_10.bmp", w.Forca(sm.Rw1), Descricao("Resistência do metal da solda"));
  Demanda(w, "NRdm", w.Forca(sm.NRdm));
  w.Fim(sm.v, {.passou = "zuz6_11.bmp", .falhou = "zuz6_12.bmp", .razao = "zuz6_13.bmp"});

  const TensaoNormalAlma& tn = r.tensaoNormalAlma;
  AbrirEtapa(w, Etapa::TensaoNormalAlma);
  Demanda(w, "Fndalma", w.Tensao(tn.Fndalma), "Tensão normal na alma da viga");
  w.Fim(tn.v, {.formula = "zuz6_14.bmp", .valor = w.Tensao(tn.fRa),
               .descricao = Descricao("Resistência da alma da viga"), .passou = "zuz6_15.bmp", .falhou = "zuz6_16.bmp",
               .razao = "zuz6_17.bmp"});

  const CisalhamentoAlma& ca = r.cisalhamentoAlma;
  AbrirEtapa(w, Etapa::CisalhamentoAlma);
  Demanda(w, "Fvdalma", w.Tensao(ca.Fvdalma), "Tensão cisalhante na alma da viga");
  w.Fim(ca.v, {.formula = "zuz6_18.bmp", .valor = w.Tensao(ca.fRv),
               .descricao = Descricao("Resistência da alma da viga ao cisalhamento"), .passou = "zuz6_19.bmp",
               .falhou = "zuz6_20.bmp", .razao = "zuz6_21.bmp"});

  const FlexaoViga& fl = r.flexaoViga;
  AbrirEtapa(w, Etapa::FlexaoViga);
  Demanda(w, "Wxv", w.Modulo(fl.secao.Wxv), "Módulo elástico da seção da viga");
  Demanda(w, "Zxv", w.Modulo(fl.secao.Zxv), "Módulo plástico da seção da viga");
  w.Formula("zuz6_22.bmp", w.Momento(fl.Mpl), Descricao("Momento resistente à plastificação"));
  w.Formula("zuz6_23.bmp", w.Momento(fl.Mel), Descricao("Momento resistente ao escoamento"));
  Demanda(w, "MRd", w.Momento(fl.MRd), "Momento resistente");
  w.Fim(fl.v, {.passou = "zuz6_24.bmp", .falhou = "zuz6_25.bmp", .razao = "zuz6_26.bmp"});

  const SoldaAlma& sa = r.soldaAlma;
  AbrirEtapa(w, Etapa::SoldaAlma);
  Demanda(w, "fr", w.Tensao(sa.fr), "Tensão resultante na alma da viga");
  w.Formula("zuz6_27.bmp", w.Tensao(sa.Rb2), Descricao("Resistência do metal base"));
  w.Formula("zuz6_28.bmp", w.Tensao(sa.Rw2), Descricao("Resistência do metal da solda"));
  Demanda(w, "NRd", w.Tensao(sa.NRd), "Resistência da solda na alma da viga");
  w.Fim(sa.v, {.passou = "zuz6_29.bmp", .falhou = "zuz6_30.bmp", .razao = "zuz6_31.bmp"});
  AbrirEtapa(w, Etapa::DimensoesSoldas);
  checks::EscreverPernasFilete(w.Formulario(), r.pernas);
}

void Chapa(Escrita& w, const Resultado& r) {
  const EfeitoAlavanca& a = r.alavanca;
  AbrirEtapa(w, Etapa::EfeitoAlavanca);
  Demanda(w, "L", w.Comprimento(a.L), "Comprimento de contribuição de cada parafuso");
  Demanda(w, "b'", w.Comprimento(a.bLinha), "Braço de alavanca");
  Demanda(w, "P", w.Forca(a.P), "Força de tração em cada parafuso");
  Demanda(w, "P·b'", w.Momento(a.MSd), "Momento fletor atuante na chapa");
  Demanda(w, "M'", w.Momento(a.M), "Momento fletor resistente da chapa");
  if (a.existe) {
    w.Figura("zuz6_38.bmp");
    w.Acrescentar("  Existe efeito alavanca");
    w.Vazia();
    w.Titulo3(kTituloSuportaAlavanca);
    w.Vazia();
    w.Figura("zuz6_39.bmp");
    w.Acrescentar(" = " + w.Numero(a.delta));
    w.Razao("zuz6_40.bmp", a.razao, "A chapa não suporta o efeito alavanca e deve ser aumentada");
    w.Vazia();
    w.Titulo3(kTituloAcrescimoQ);
    w.Vazia();
    Demanda(w, "Q", w.Forca(a.Q));
    w.Formula("zuz6_41.bmp", w.Comprimento(a.tmin), Descricao("Espessura mínima da chapa para não haver efeito alavanca"));
  } else {
    w.Figura("zuz6_37.bmp");
    w.Acrescentar("  Não existe efeito alavanca");
  }

  const CisalhamentoChapa& cc = r.cisalhamentoChapa;
  AbrirEtapa(w, Etapa::CisalhamentoChapa);
  w.Fim(cc.v, {.formula = "zuz6_42.bmp", .valor = w.Forca(cc.Rv), .passou = "zuz6_43.bmp", .falhou = "zuz6_44.bmp",
               .razao = "zuz6_45.bmp"});

  const PressaoContato& pc = r.pressaoContato;
  AbrirEtapa(w, Etapa::PressaoContato);
  Demanda(w, "Fvp", w.Forca(pc.Fvp), "Esforço cortante em cada parafuso");
  Demanda(w, "lc", w.Comprimento(pc.lc));
  w.Formula("zuz6_46.bmp", w.Forca(pc.Rc), Descricao("Resistência da chapa de topo"));
  Demanda(w, "lc,p", w.Comprimento(pc.mesaPilar.lf));
  w.Formula("zuz6_46p.bmp", w.Forca(pc.mesaPilar.FcRd), Descricao("Resistência da mesa do pilar"));
  w.Fim(pc.v, {.formula = "zuz6_46r.bmp", .valor = w.Forca(pc.v.Rd), .passou = "zuz6_47.bmp", .falhou = "zuz6_48.bmp",
               .razao = "zuz6_49.bmp"});
}

void Parafusos(Escrita& w, const Entradas& e, const Resultado& r) {
  AbrirEtapa(w, Etapa::ForcasParafusos);
  Demanda(w, "Ftp", w.Forca(r.forcasParafusos.Ftp), "Força de tração nos parafusos");
  Demanda(w, "Fvp", w.Forca(r.forcasParafusos.Fvp), "Força de cisalhamento nos parafusos");

  const TracaoParafusos& t = r.tracaoParafusos;
  AbrirEtapa(w, Etapa::TracaoParafusos);
  Demanda(w, "Abe", w.Area(t.Abe), "Área efetiva da seção transversal do parafuso");
  w.Fim(t.v, {.formula = "ligvprig_frdt.bmp", .valor = w.Forca(t.FRdt), .passou = "ligvprig_frdtMaiorIgualftp.bmp",
              .falhou = "ligvprig_frdtMenorftp.bmp", .razao = "ligvprigFtpPorFRdt.bmp"});

  const CisalhamentoParafusos& c = r.cisalhamentoParafusos;
  AbrirEtapa(w, Etapa::CisalhamentoParafusos);
  const bool comoRosca = checks::nbr8800::CorteComoRoscaNoPlano(e.rosca, e.comum);
  w.Fim(c.v, {.formula = comoRosca ? "ligvprigFRdv_1.bmp" : "ligvprigFRdv_2.bmp", .valor = w.Forca(c.FRdv),
              .passou = "ligvprigFRdvMaiorIgualFvp.bmp", .falhou = "ligvprigFRdvMenorFvp.bmp",
              .razao = "ligvprigFRdvPorFvp.bmp"});

  const InteracaoParafusos& i = r.interacaoParafusos;
  AbrirEtapa(w, Etapa::InteracaoParafusos);
  if (comoRosca) {
    w.Formula("ligvprigformula1.bmp", w.Numero(i.soma));
    w.Comparacao(i.passou, "ligvprigFtpMenorIgual_11.bmp", "ligvprigFtpMaior_12.bmp");
  } else {
    w.Formula("ligvprigformula2.bmp", w.Numero(i.soma));
    w.Comparacao(i.passou, "ligvprigFtpMenorIgual_21.bmp", "ligvprigFtpMenorIgual_22.bmp");
  }
}

void AlmaDoPilar(Escrita& w, const Resultado& r) {
  const TensaoNormalAlmaPilar& tn = r.tensaoNormalAlmaPilar;
  AbrirEtapa(w, Etapa::TensaoNormalAlmaPilar);
  Demanda(w, "fnMax", w.Tensao(tn.fnMax), "Tensão na alma do pilar");
  w.Fim(tn.v, {.formula = "zuz6_61.bmp", .valor = w.Tensao(tn.fRp), .passou = "zuz6_62.bmp", .falhou = "zuz6_63.bmp",
               .razao = "zuz6_64.bmp"});

  const TensaoEixoViga& te = r.tensaoEixoViga;
  AbrirEtapa(w, Etapa::TensaoEixoViga);
  Demanda(w, "fnd", w.Tensao(te.fnd), "Tensão máxima no eixo da viga");
  w.Fim(te.v, {.formula = "zuz6_65.bmp", .valor = w.Tensao(te.fRp), .passou = "zuz6_66.bmp", .falhou = "zuz6_67.bmp",
               .razao = "zuz6_68.bmp"});

  const CisalhamentoAlmaPilar& c = r.cisalhamentoAlmaPilar;
  AbrirEtapa(w, Etapa::CisalhamentoAlmaPilar);
  Demanda(w, "FBS", w.Forca(c.FBS), "Força máxima na mesa superior");
  Demanda(w, "FBI", w.Forca(c.FBI), "Força máxima na mesa inferior");
  Demanda(w, "fv", w.Tensao(c.fv), "Tensão máxima");
  w.Formula("zuz6_69.bmp", w.Numero(c.lambda));
  w.Formula("zuz6_70.bmp", w.Numero(c.lambdaP));
  w.Formula("zuz6_71.bmp", w.Numero(c.lambdaR));
  Demanda(w, "Vn", w.Tensao(c.Vn), "Tensão cisalhante nominal");
  w.Fim(c.v, {.formula = "zuz6_72.bmp", .valor = w.Tensao(c.Rdv), .descricao = Descricao("Resistência ao cisalhamento"),
              .passou = "zuz6_73.bmp", .falhou = "zuz6_74.bmp", .razao = "zuz6_75.bmp"});

  checks::Escrita coluna(w.Formulario());
  checks::forcas::EscreverColuna(coluna, r.coluna);
}

}  // namespace

bool Tfvprig::Calcular() {
  vprig::Acos acos;
  acos.viga = AcoDoElemento(*this, kElementoViga);
  acos.pilar = AcoDoElemento(*this, kElementoPilar);
  acos.chapa = AcoDoElemento(*this, kElementoChapa);
  vprig::Opcoes opcoes;
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.variante = ConstrucaoAtual();

  Escrita w(*this);
  vprig::Entradas e = vprig::LerEntradas(Valores(), acos, opcoes, w.UnidadesExibicao());
  e.comum = checks::nbr8800::ParafusoComum(Label36->Caption(), e.fub);
  e.pilar = lbl_perfil2->Caption();
  e.viga = lbl_perfil1->Caption();
  Progresso(Valores()).Marcar(progresso::kEntradas);
  DadosDeEntrada(*this, w, e);

  const Resultado r = vprig::Calcular(e, Valores());
  Viga(w, r);
  Chapa(w, r);
  Parafusos(w, e, r);
  AlmaDoPilar(w, r);
  return true;
}

}  // namespace pelvarn::end_plate
