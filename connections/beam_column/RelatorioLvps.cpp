// Tlvps::Calcular: the welded beam-column calculation (Lvps.h) written into the report and the
// summary: the input data, then for each beam its flanges and web, the need for stiffeners and
// their checks, the column web shear and the welds; at the end the stiffener flag word.

#include <optional>
#include <string>
#include <vector>

#include "app/checks/EscritaVerificacao.h"
#include "app/checks/MesaComprimida.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/beam_column/Comum.h"
#include "connections/beam_column/F_lvps.h"
#include "connections/beam_column/Lvps.h"

namespace pelvarn::beam_column {

namespace {

using namespace lvps;

constexpr std::string_view kEntao = "    então:";

// The rows of the steel grid: Viga1, [Viga2], Pilar, [Enrijecedor].
struct LinhasAco {
  int viga1 = 0, viga2 = 1, pilar = 1, enrijecedor = 2;
};
LinhasAco LinhasDaGrade(bool duasVigas) {
  return duasVigas ? LinhasAco{0, 1, 2, 3} : LinhasAco{0, -1, 1, 2};
}

class RelatorioLvps {
 public:
  RelatorioLvps(Tlvps& f, Escrita& w, const Entradas& e) : f_(f), w_(w), e_(e), linhas_(LinhasDaGrade(e.duasVigas)) {}

  void Abertura() {
    w_.Abertura("LIGAÇÃO VIGA-PILAR SOLDADA.", kParagrafoNormal, true, *f_.im_1, *f_.im_2,
                {f_.im_s1, e_.duasVigas ? f_.im_s2 : nullptr, e_.enrijecedores ? f_.im_enr : nullptr});
    w_.Titulo1("DADOS DE ENTRADA");
    w_.Vazia();
    Resumo();
    TabelasRelatorio();
  }

  // The lines of one check of a beam's pass, written as soon as the calculation has done it.
  void Escrever(int i, Etapa etapa, const PassoViga& p) {
    switch (etapa) {
      case Etapa::MesaTracionada: Mesas(i, p); return;
      case Etapa::MesaComprimida: MesaComprimida(p.mesaComprimida); return;
      case Etapa::AlmaNormal: AlmaNormal(p.almaNormal); return;
      case Etapa::AlmaCortante: AlmaCortante(p.almaCortante); return;
      case Etapa::NecessidadeComprimida: NecessidadeComprimida(*p.necessidadeComprimida); return;
      case Etapa::NecessidadeTracionada: NecessidadeTracionada(*p.necessidadeTracionada); return;
      case Etapa::ForcasEnrijecedores: ForcasEnrijecedores(*p.enrijecedores); return;
      case Etapa::CompressaoEnrijecedores: CompressaoEnrijecedores(*p.enrijecedores->compressao); return;
      case Etapa::FlambagemEnrijecedores: FlambagemEnrijecedores(*p.enrijecedores->flambagem); return;
      case Etapa::TracaoEnrijecedores: TracaoEnrijecedores(*p.enrijecedores->tracao); return;
      case Etapa::CortanteAlmaColuna: CortanteEAlmaColuna(p.cortanteAlmaColuna); return;
      case Etapa::SoldaMesas: SoldaMesas(p.soldaMesas); return;
      case Etapa::SoldaAlma: SoldaAlma(p.soldaAlma); return;
      case Etapa::SoldaEnrijecedorMesa: SoldaEnrijecedorMesa(p.enrijecedores->soldaMesa); return;
      case Etapa::SoldaEnrijecedorAlma: SoldaEnrijecedorAlma(p.enrijecedores->soldaAlma); return;
      case Etapa::DimensoesSoldas: DimensoesSoldas(p.pernas); return;
    }
  }

 private:
  // ----- The input data

  std::string Mm(int celula) const { return f_.FormatarValor(f_.Valores().Real(celula)) + " mm "; }
  std::string Grade(int coluna, int linha) const { return f_.sg_aco->Cells(coluna, linha); }

  void Resumo() {
    Tfres& res = *f_.Resumo();
    std::vector<LinhaTabela> dados = {
        {"Pilar", f_.lbl_perfil2->Caption()},
        {Grade(0, linhas_.pilar) + " Aço ", Grade(1, linhas_.pilar)},
        {"Solda", f_.lbl_solda->Caption()},
    };
    if (e_.enrijecedores) {
      dados.push_back({"Enrijecedor", f_.FormatarValor(f_.Valores().Real(67)) + "x" + Mm(63)});
      dados.push_back({Grade(0, linhas_.enrijecedor) + " Aço ", Grade(1, linhas_.enrijecedor)});
    }
    dados.push_back({"Recorte na alma da viga", Mm(64)});
    w_.TabelaResumo("Dados de entrada", e_.enrijecedores ? 7 : 5, dados);

    auto tabelaViga = [&](std::string_view titulo, const std::string& perfil, int linha, int angulo) {
      res.IniciarTabela(4, 2, 550);
      res.AdicionarTituloTabela(std::string(titulo));
      res.AdicionarLinhaTabela("Viga Perfil", perfil);
      res.AdicionarLinhaTabela("Viga Aço ", Grade(1, linha));
      res.AdicionarLinhaTabela("Ângulo Viga-Pilar", f_.FormatarValor(f_.Valores().Real(angulo)));
    };
    tabelaViga("Viga 1", f_.Label109->Caption(), linhas_.viga1, 62);
    if (e_.duasVigas) {
      w_.ResumoVazio();
      res.InserirTabela();
      tabelaViga("Viga 2", f_.lbl_perfil1->Caption(), linhas_.viga2, 68);
    }
    w_.ResumoVazio();
    res.InserirTabela();
    w_.ResumoVazio();
  }

  std::vector<LinhaTabela> Aco(int linha) const {
    return {{"Aço", Grade(1, linha)},
            {"Tensão de escoamento (fy)", Grade(2, linha) + " MPa "},
            {"Tensão de ruptura (fu)", Grade(3, linha) + " MPa "}};
  }

  std::vector<LinhaTabela> Perfil(const std::string& perfil, int d) const {
    return {{"Perfil", perfil},
            {"Altura (d)", Mm(d)},
            {"Largura da mesa (bf)", Mm(d + 1)},
            {"Espessura da mesa (tf)", Mm(d + 2)},
            {"Espessura alma (tw)", Mm(d + 3)}};
  }

  static void Juntar(std::vector<LinhaTabela>& a, const std::vector<LinhaTabela>& b) {
    a.insert(a.end(), b.begin(), b.end());
  }

  void TabelasRelatorio() {
    std::vector<LinhaTabela> pilar = Perfil(f_.lbl_perfil2->Caption(), 12);
    pilar.push_back({"Recorte na alma da viga", Mm(64)});
    Juntar(pilar, Aco(linhas_.pilar));
    w_.TabelaRelatorio("Pilar", 10, pilar);

    auto viga = [&](std::string_view titulo, const std::string& perfil, int d, int angulo, int linha) {
      std::vector<LinhaTabela> t = Perfil(perfil, d);
      t.push_back({"Ângulo Viga-Pilar", f_.FormatarValor(f_.Valores().Real(angulo))});
      Juntar(t, Aco(linha));
      w_.TabelaRelatorio(titulo, 10, t);
    };
    viga("Viga 1", f_.Label109->Caption(), 46, 62, linhas_.viga1);
    if (e_.duasVigas) viga("Viga 2", f_.lbl_perfil1->Caption(), 16, 68, linhas_.viga2);

    std::vector<LinhaTabela> solda = {{"Eletrodo", f_.lbl_solda->Caption()}};
    if (e_.enrijecedores) {
      solda.push_back({"Espessura da perna de solda na mesa do pilar", Mm(66)});
      solda.push_back({"Espessura da perna de solda entre alma do pilar e enrijecedores", Mm(25)});
    }
    solda.push_back({"Espessura da perna de solda na alma da viga 1", Mm(6)});
    solda.push_back({"Espessura da perna de solda nas mesas da viga 1", Mm(20)});
    if (e_.duasVigas) {
      solda.push_back({"Espessura da perna de solda na alma da viga 2", Mm(23)});
      solda.push_back({"Espessura da perna de solda nas mesas da viga 2", Mm(24)});
    }
    solda.push_back({"Tensão de ruptura da solda (fw)", f_.FormatarValor(f_.Valores().Real(5)) + " MPa "});
    w_.TabelaRelatorio("Solda", e_.duasVigas ? 9 : 7, solda);

    if (e_.enrijecedores) {
      std::vector<LinhaTabela> enr = {{"Largura do enrijecedor (hen)", Mm(67)},
                                      {"Espessura do enrijecedor (ten)", Mm(63)},
                                      {"Recorte no enrijecedor", Mm(65)}};
      Juntar(enr, Aco(linhas_.enrijecedor));
      w_.TabelaRelatorio("Enrijecedores", 7, enr);
    }

    const lvps::Viga& v1 = e_.vigas[0];
    const lvps::Viga& v2 = e_.vigas[1];
    std::vector<LinhaTabela> forcas = {{"Esforço normal atuante na viga 1 (NSd1)", f_.ForcaDigitada(v1.N)},
                                       {"Esforço cortante atuante na viga 1 (VSd1)", f_.ForcaDigitada(v1.V)},
                                       {"Momento fletor na viga 1 (MSd1)", f_.MomentoDigitado(v1.M)}};
    if (e_.duasVigas) {
      forcas.push_back({"Esforço normal atuante na viga 2 (NSd2)", f_.ForcaDigitada(v2.N)});
      forcas.push_back({"Esforço cortante atuante na viga 2 (VSd2)", f_.ForcaDigitada(v2.V)});
      forcas.push_back({"Momento fletor na viga 2 (MSd2)", f_.MomentoDigitado(e_.momentosOpostos ? -v2.M : v2.M)});
    }
    w_.TabelaRelatorio(f_.TituloSolicitacoes(), e_.duasVigas ? 7 : 4, forcas);
  }

  // ----- The checks of one beam

  // A result pair on its own line: the picture, " = " and the value.
  void Par(std::string_view figura, const std::string& valor) { w_.Formula(figura, valor); }

  // The ending of a check: pass or fail mark with their pictures, then the ratio line.
  void Fim(const Verificacao& v, std::string_view passou, std::string_view falhou, std::string_view razao) {
    w_.Comparacao(v.passou, passou, falhou);
    w_.Razao(razao, v.razao);
  }

  // One of the slenderness bands: its picture, "então:", and the picture of its value.
  void Faixa(std::string_view faixa, std::string_view valor, const std::string* texto) {
    w_.Figura(faixa);
    w_.Acrescentar(std::string(kEntao));
    if (texto != nullptr)
      Par(valor, *texto);
    else
      w_.Figura(valor);
  }

  void Mesas(int i, const PassoViga& p) {
    // Beam 2's headings are numbered as beam 1's.
    if (i == 1) {
      f_.Valores().DefinirInteiro(ValoresEntrada::kContadorTitulo1, 1);
      f_.Valores().DefinirInteiro(ValoresEntrada::kContadorTitulo2, 0);
      f_.Valores().DefinirInteiro(ValoresEntrada::kContadorTitulo3, 0);
    }
    w_.Titulo(i == 0 ? "VIGA 1" : "VIGA 2", true);
    w_.Titulo1("Verificação das mesas da viga");
    w_.Linha("T = " + w_.Forca(p.forcas.T) + "    Esforço máximo na mesa tracionada.");
    w_.Linha("C = " + w_.Forca(p.forcas.C) + "    Esforço máximo na mesa comprimida.");
    w_.Vazia();

    const MesaTracionada& mt = p.mesaTracionada;
    w_.Titulo2("Verificação da mesa tracionada");
    w_.Vazia();
    w_.Linha("Af = " + w_.Area(mt.Af) + "   Área da mesa.");
    Par("fig01_lvps.bmp", w_.Forca(mt.Rt));
    w_.Vazia();
    Fim(mt.v, "fig02_lvps.bmp", "fig03_lvps.bmp", "fig04_lvps.bmp");
  }

  void MesaComprimida(const lvps::MesaComprimida& mc) {
    w_.Vazia();
    w_.Titulo2("Verificação da mesa comprimida");
    w_.Vazia();
    w_.Linha("Af = " + w_.Area(mc.Af) + "   Área da mesa.");
    w_.Vazia();
    Par("fig05_lvps.bmp", w_.Numero(mc.lambda));
    w_.Vazia();
    // A welded beam whose limits of NBR 8800:2008, Anexo F, F.2 c) govern shows them with its kc.
    const bool soldada = mc.kc > 0.0;
    if (soldada) {
      Par("fig05a_lvps.bmp", w_.Numero(mc.kc));
      w_.Vazia();
    }
    Par(soldada ? "fig06a_lvps.bmp" : "fig06_lvps.bmp", w_.Numero(mc.lambdaP));
    w_.Vazia();
    Par(soldada ? "fig07a_lvps.bmp" : "fig07_lvps.bmp", w_.Numero(mc.lambdaR));
    const std::string qs = w_.Numero(mc.Qs);
    if (mc.faixa == 1) Faixa("fig08_lvps.bmp", "fig09_lvps.bmp", nullptr);
    if (mc.faixa == 2) Faixa("fig10_lvps.bmp", soldada ? "fig11a_lvps.bmp" : "fig11_lvps.bmp", &qs);
    if (mc.faixa == 3) Faixa("fig12_lvps.bmp", soldada ? "fig13a_lvps.bmp" : "fig13_lvps.bmp", &qs);
    Par("fig14_lvps.bmp", w_.Forca(mc.Rc));
    Fim(mc.v, "fig15_lvps.bmp", "fig16_lvps.bmp", "fig17_lvps.bmp");
  }

  void AlmaNormal(const lvps::AlmaNormal& an) {
    w_.Titulo1("Verificação da alma da viga");
    w_.Titulo2("Resistência da alma da viga ao esforço normal");
    w_.Vazia();
    w_.Linha("Fn = " + w_.Forca(an.Fn) + "    Esforço máximo na alma da viga.");
    w_.Linha("Awv = " + w_.Area(an.Awv) + "    Área efetiva da alma da viga.");
    Par("fig18_lvps.bmp", w_.Forca(an.Rn));
    Fim(an.v, "fig19_lvps.bmp", "fig20_lvps.bmp", "fig21_lvps.bmp");
  }

  void AlmaCortante(const lvps::AlmaCortante& ac) {
    w_.Vazia();
    w_.Titulo2("Resistência da alma da viga ao esforço cortante");
    w_.Vazia();
    w_.Linha("Awv = " + w_.Area(ac.Awv) + "    Área efetiva da alma da viga.");
    Par("fig22_lvps.bmp", w_.Forca(ac.Rvd));
    Fim(ac.v, "fig23_lvps.bmp", "fig24_lvps.bmp", "fig25_lvps.bmp");
  }

  // The texts of one need statement: the flange, the governing resistance's label and comment, the
  // pictures and the flange's name.
  struct TextosNecessidade {
    std::string_view titulo, rotulo, comentario, forca, naoPrecisa, precisa, mesa;
  };

  // The column's resistances at a beam flange by the 5.7 checks of the report (each with its clause),
  // the governing one, and the statement whether that flange needs stiffeners (information only: no
  // mark; the 5.7 checks carry the verdict).
  void Necessidade(const TextosNecessidade& t, const checks::forcas::NecessidadeMesa& n) {
    w_.Titulo2(t.titulo);
    for (const checks::forcas::ResistenciaMesa& r : n.resistencias) {
      w_.Linha("FRd (" + std::string(r.clausula) + ") = " + w_.Forca(r.FRd) + "    " + std::string(r.descricao));
    }
    if (n.FRd) {
      w_.Linha(std::string(t.rotulo) + w_.Forca(*n.FRd) + std::string(t.comentario));
      w_.Linha(std::string(t.forca) + w_.Forca(n.FSd) + "    Maior força das vigas nesta mesa da coluna.");
    } else {
      w_.Linha("Não há força nesta mesa da coluna.");
    }
    w_.Figura(n.necessario ? t.precisa : t.naoPrecisa);
    w_.Acrescentar(n.necessario ? " É necessário um par de enrijecedores na mesa " + std::string(t.mesa) + "!"
                                : " Ok, não precisa usar enrijecedor na mesa " + std::string(t.mesa) + "!");
  }

  void NecessidadeComprimida(const checks::forcas::NecessidadeMesa& c) {
    static constexpr TextosNecessidade kComprimida = {
        "Verificação da necessidade de enrijecedores comprimidos", "Br = ",
        "    Resistência da região comprimida: a menor das verificações da coluna (NBR 8800:2008, 5.7).",
        "Cmax = ", "fig28_lvps.bmp", "fig29_lvps.bmp", "comprimida"};
    w_.Titulo1("Verificação da necessidade de enrijecedores");
    Necessidade(kComprimida, c);
    w_.Vazia();
  }

  void NecessidadeTracionada(const checks::forcas::NecessidadeMesa& t) {
    static constexpr TextosNecessidade kTracionada = {
        "Verificação da necessidade de enrijecedores tracionados", "Tr = ",
        "    Resistência da região tracionada: a menor das verificações da coluna (NBR 8800:2008, 5.7).",
        "Tmax = ", "fig32_lvps.bmp", "fig33_lvps.bmp", "tracionada"};
    Necessidade(kTracionada, t);
  }

  // The force a stiffener takes at one flange, or why it takes none: the flange needs no stiffener,
  // or this beam's force is within the column's resistance (the other beam's asks for them).
  void ForcaEnrijecedor(std::string_view rotulo, const std::optional<double>& F, std::string_view comentario,
                        std::string_view mesa) {
    if (!F) {
      w_.Linha(std::string(rotulo) + "0    A mesa " + std::string(mesa) +
               " da coluna não precisa de enrijecedor (NBR 8800:2008, 5.7).");
    } else if (*F <= 0.0) {
      w_.Linha(std::string(rotulo) + "0    A força desta viga na mesa " + std::string(mesa) +
               " não passa da resistência da coluna: o enrijecedor não recebe força e não é verificado nesta mesa.");
    } else {
      w_.Linha(std::string(rotulo) + w_.Forca(*F) + std::string(comentario));
    }
  }

  void ForcasEnrijecedores(const lvps::Enrijecedores& s) {
    w_.Titulo1("Verificação dos enrijecedores");
    w_.Linha("As = " + w_.Area(s.areas.As) + "    Área bruta dos enrijecedores.");
    w_.Linha("Asn = " + w_.Area(s.areas.Asn) + "    Área líquida dos enrijecedores.");
    w_.Vazia();
    w_.Titulo2("Força nos enrijecedores");
    w_.Vazia();
    ForcaEnrijecedor("Bd = ", s.forcas.Bd, "    Força de compressão no enrijecedor.", "comprimida");
    ForcaEnrijecedor("Td = ", s.forcas.Td, "    Força de tração no enrijecedor.", "tracionada");
    w_.Vazia();
  }

  void CompressaoEnrijecedores(const ResistenciaEnrijecedores& c) {
    w_.Titulo2("Resistência dos enrijecedores à compressão");
    Par("fig34_lvps.bmp", w_.Forca(c.R1));
    Par("fig35_lvps.bmp", w_.Forca(c.R2));
    w_.Figura("fig36_lvps.bmp");
    w_.Acrescentar(w_.Forca(c.R));
    Fim(c.v, "fig37_lvps.bmp", "fig38_lvps.bmp", "fig39_lvps.bmp");
    w_.Vazia();
  }

  void FlambagemEnrijecedores(const lvps::FlambagemEnrijecedores& f) {
    w_.Titulo2("Resistência dos enrijecedores à flambagem");
    Par("fig40_lvps.bmp", w_.Area(f.Ae));
    Par("fig41_lvps.bmp", w_.Numero(f.lambda0));
    Par("fig42_lvps.bmp", w_.Numero(f.rho));
    Par("fig43_lvps.bmp", w_.Forca(f.Rfl));
    Fim(f.v, "fig44_lvps.bmp", "fig45_lvps.bmp", "fig46_lvps.bmp");
    w_.Vazia();
  }

  void TracaoEnrijecedores(const ResistenciaEnrijecedores& t) {
    w_.Titulo2("Resistência dos enrijecedores à tração");
    Par("fig47_lvps.bmp", w_.Forca(t.R1));
    Par("fig48_lvps.bmp", w_.Forca(t.R2));
    Par("fig49_lvps.bmp", w_.Forca(t.R));
    Fim(t.v, "fig50_lvps.bmp", "fig51_lvps.bmp", "fig52_lvps.bmp");
  }

  void CortanteEAlmaColuna(const CortanteAlmaColuna& c) {
    w_.Titulo1("Verificação do esforço cortante na alma da coluna");
    EscreverLeituraPainel(c.painel);
    w_.Linha("Fv = " + w_.Forca(c.Fv) + "    Esforço cortante máximo na alma da coluna.");
    w_.Linha("Awc = " + w_.Area(c.Awc) + "    Área da alma da coluna.");
    w_.Linha("Kv = " + w_.Numero(c.kv));
    Par("fig53_lvps.bmp", w_.Numero(c.lambda));
    Par("fig54_lvps.bmp", w_.Numero(c.lambdaP));
    Par("fig55_lvps.bmp", w_.Numero(c.lambdaR));
    Par("fig56_lvps.bmp", w_.Forca(c.Vpl));
    const std::string vrd = w_.Forca(c.VRd);
    if (c.faixa == 1) Faixa("fig57_lvps.bmp", "fig58_lvps.bmp", &vrd);
    if (c.faixa == 2) Faixa("fig59_lvps.bmp", "fig60_lvps.bmp", &vrd);
    if (c.faixa == 3) Faixa("fig61_lvps.bmp", "fig62_lvps.bmp", &vrd);
    Fim(c.v, "fig63_lvps.bmp", "fig64_lvps.bmp", "fig65_lvps.bmp");
  }

  // How the panel's force was read from the moments of the beams.
  void EscreverLeituraPainel(const CortantePainel& p) {
    switch (p.leitura) {
      case lvps::LeituraPainel::UmaViga:
        w_.Linha("Fv = MSd1/(d − tf) + |NSd1|/2: a força da mesa da viga no painel.");
        return;
      case lvps::LeituraPainel::Somam:
        w_.Linha("MSd1 e MSd2 positivos: o sentido dos momentos não foi informado; toma-se a maior leitura, os "
                 "momentos somando-se no painel (sentidos opostos nas vigas, como sob ações laterais):");
        w_.Linha("Fv = MSd1/(d1 − tf1) + MSd2/(d2 − tf2) + |NSd1|/2 + |NSd2|/2");
        return;
      case lvps::LeituraPainel::Opoem:
        w_.Linha("MSd2 negativo: os momentos opõem-se no painel (mesmo sentido nas vigas, como sob cargas "
                 "gravitacionais):");
        w_.Linha("Fv = |MSd1/(d1 − tf1) − |MSd2|/(d2 − tf2)| + |NSd1|/2 + |NSd2|/2");
        return;
    }
  }

  // The three resistances of a fillet weld in stresses: base metal, weld metal, the smaller.
  void ResistenciaSoldaTensao(std::string_view metalBase, const ResistenciaSolda& r) {
    Par(metalBase, w_.Tensao(r.Rw1));
    Par("fig73_lvps.bmp", w_.Tensao(r.Rw2));
    Par("fig74_lvps.bmp", w_.Tensao(r.Rw));
  }

  void SoldaMesas(const lvps::SoldaMesas& m) {
    w_.Titulo1("Verificação das soldas");
    w_.Titulo2("Soldas entre as mesas da viga e a mesa da coluna");
    w_.Vazia();
    w_.Linha("Fsmax = " + w_.Forca(m.Fsmax) + "    Solicitação máxima nas mesas da viga.");
    w_.Linha("Lsolda = " + w_.Comprimento(m.Lsolda) +
             "    Comprimento dos cordões de solda (2·bf − tw − 2·Rv: a alma e os recortes interrompem a face interna).");
    w_.Linha("Asolda = " + w_.Area(m.Asolda) + "    Área efetiva dos cordões de solda.");
    Par("fig66_lvps.bmp", w_.Forca(m.Rw1));
    Par("fig67_lvps.bmp", w_.Forca(m.Rw2));
    w_.Figura("fig68_lvps.bmp");
    w_.Acrescentar(w_.Forca(m.Rw));
    Fim(m.v, "fig69_lvps.bmp", "fig70_lvps.bmp", "fig71_lvps.bmp");
    w_.Vazia();
  }

  void SoldaAlma(const lvps::SoldaAlma& a) {
    w_.Titulo2("Soldas entre a alma da viga e a mesa da coluna");
    w_.Vazia();
    w_.Linha("Fres = " + w_.Tensao(a.Fres) + "    Tensão resultante na alma da viga.");
    ResistenciaSoldaTensao("fig72_lvps.bmp", a.r);
    Fim(a.v, "fig75_lvps.bmp", "fig76_lvps.bmp", "fig77_lvps.bmp");
  }

  void SoldaEnrijecedorMesa(const lvps::SoldaEnrijecedorMesa& s) {
    w_.Vazia();
    w_.Titulo2("Soldas nos enrijecedores");
    w_.Vazia();
    w_.Titulo3("Soldas dos enrijecedores nas mesas da coluna");
    w_.Vazia();
    w_.Linha("Fr = " + w_.Tensao(s.Fr) + "    Tensão resultante nos enrijecedores.");
    ResistenciaSoldaTensao("fig78_lvps.bmp", s.r);
    Fim(s.v, "fig79_lvps.bmp", "fig80_lvps.bmp", "fig81_lvps.bmp");
    w_.Vazia();
  }

  void SoldaEnrijecedorAlma(const lvps::SoldaEnrijecedorAlma& s) {
    w_.Titulo3("Soldas dos enrijecedores na alma da coluna");
    w_.Vazia();
    w_.Linha("Fvw = " + w_.Tensao(s.Fvw) + "    Tensão resultante nos enrijecedores.");
    ResistenciaSoldaTensao("fig78_lvps.bmp", s.r);
    Fim(s.v, "fig82_lvps.bmp", "fig83_lvps.bmp", "fig84_lvps.bmp");
  }

  void DimensoesSoldas(const std::vector<checks::PernaFilete>& pernas) {
    w_.Vazia();
    w_.Titulo2(checks::kTituloPernasFilete);
    w_.Vazia();
    checks::EscreverPernasFilete(f_, pernas);
  }

  Tlvps& f_;
  Escrita& w_;
  const Entradas& e_;
  LinhasAco linhas_;
};

}  // namespace

bool Tlvps::Calcular() {
  const bool duasVigas = DuasVigas();
  const bool enrijecedores = ComEnrijecedores();
  lvps::Acos acos{AcoDoElemento(*this, "Viga1"), AcoDoElemento(*this, "Viga2"), AcoDoElemento(*this, "Pilar"),
                  AcoDoElemento(*this, "Enrijecedor")};
  Escrita w(*this);
  Entradas e = LerEntradas(Valores(), acos, duasVigas, enrijecedores, w.UnidadesExibicao());
  e.pilar = lbl_perfil2->Caption();
  e.vigas[0].soldada = checks::PerfilISoldado(Label109->Caption());
  e.vigas[1].soldada = checks::PerfilISoldado(lbl_perfil1->Caption());

  RelatorioLvps relatorio(*this, w, e);
  relatorio.Abertura();

  Progresso progresso(Valores());
  const Resultado r = lvps::Calcular(e, progresso, [&relatorio](int viga, Etapa etapa, const PassoViga& passo) {
    relatorio.Escrever(viga, etapa, passo);
  });

  checks::Escrita coluna(*this);
  checks::forcas::EscreverColuna(coluna, r.coluna);

  // The stiffener flag word stays in cell 1 and Edit1 for the detailing drawing.
  Valores().DefinirReal(1, static_cast<float>(r.palavraEnrijecedores));
  Entrada(1)->SetText(std::to_string(r.palavraEnrijecedores));
  return true;
}

}  // namespace pelvarn::beam_column
