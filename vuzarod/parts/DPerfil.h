#pragma once
// The profile member part: a steel member drawn from its profile between two points of the
// drawing, in one of five views (four along the member, 4 the cross-section), with the holes of
// its section view. The family code (TipoDoPerfil) selects the picture; what each dimension slot
// means depends on the family (an I profile: d depth, bf flange width, tf flange thickness, tw
// web thickness; a cold-formed shape: tw the wall, tf the lip; a member of two elements: B their
// spacing). Lengths are millimetres.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/Library.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

// A vertex of the cached section outline; a bulge of 100 separates two closed loops.
struct VerticeContorno {
  double x = 0.0, y = 0.0, bulge = 0.0;
};

// A hole through the wall of a profile, seen in the section view as a filled band from (x1, y1)
// to (x2, y2) of half-width Raio.
class CDPerfilFuro : public CDetBase {
 public:
  void Desenha();

  double y1 = 0.0, y2 = 0.0;
  double valor = 0.0;  // passed by the engines (as 0), read by nobody
  double Raio = 0.0;
  double x1 = 0.0, x2 = 0.0;
};

class CDPerfil : public CDetBase {
 public:
  CDPerfil();
  ~CDPerfil() override;

  // Back to the empty member: family 0, all dimensions 0, no hole, no outline. Texts, flags and
  // Escala stay.
  void Limpa();
  // Families 6 and 27: t takes B when |t| < 0.01; family 14: slots 4 to 9 cleared; the cached
  // outline is dropped.
  bool CompletaDimensoes() override;
  void CopiaDados(const CDPerfil* origem);
  // Fills the family and the first eight dimension slots from the profile library; true when the
  // library's function was called (a designation it does not know gives a zero record).
  bool CarregaPerfil(const std::string& designacao);

  // Places the member from (x1, y1) towards (x2, y2) (flag 2 mirrors across the axis, flag 16
  // along it; `extra` acts first, in the member's frame) and draws the view with the end
  // treatments inicio and fim (0 none, 1 closing line, 2 break mark).
  void Desenha(double x1, double y1, double x2, double y2, int inicio, int fim, int vista, int flags,
               const CMath* extra);
  void DesenhaExtremidade(int tipo, double x, double y, double largura, double folga);
  void DesenhaInterrupcao(double x, double y, double tamanho);
  void DesenhaEixo(double x1, double y1, double x2, double y2);
  void DesenhaSecao();
  void MontaContorno();
  // The area of the outline the section view draws (mm2): its loops with their arcs, the hollow of
  // a closed section taken out; 0 for a family drawn without an outline.
  double AreaDaSecao() const;
  // The width the side view `vista` (0 to 3) draws the member with, across its axis; 0 for a view
  // the family is not drawn in.
  double LarguraDaVistaLateral(int vista) const;
  void AdicionaFuro(double x1, double y1, double x2, double y2, double raio, double valor);
  void DesenhaFuros();

  // The two extents of the section as its view 4 draws it along the member's direction and across
  // it, a column's depth along its base plate's H and its width along B: d then bf by default,
  // B then d for two channels toe to toe (family 1), t then B for four angles (6 and 27), 2·bf then
  // d for two channels side by side (14); exchanged when `troca` (the turned position). Families 6
  // and 27 without four angles raise std::runtime_error("Não Implementado") and write nothing.
  void PontosExtremos(bool troca, double* primeiro, double* segundo) const;
  double EspessuraAlma() const { return tw; }
  double EspessuraPrincipal() const;
  double EspessuraParede() const { return Tipo == 21 ? t : tw; }
  // Distance of the centroid from the back of the section.
  double CentroDeGravidade() const;

  int Tipo = 0;
  double d = 0.0, bf = 0.0, tf = 0.0, tw = 0.0, B = 0.0, t = 0.0, teta = 0.0, d7 = 0.0;
  double d8 = 0.0, d9 = 0.0;  // copied and cleared with the others, never loaded
  double Corte = 0.0;         // cut width printed by the purlin bar sheet when positive
  double Escala = 1.0;        // factor of the family-21 bend radius
  bool QuatroCantoneiras = false;
  bool EixoNoCentro = true;
  std::vector<VerticeContorno> Contorno;
  int NumVertices = 0;
  std::string Designacao;  // at most 49 characters
  std::string Aco;         // at most 49 characters
  std::vector<std::unique_ptr<CDPerfilFuro>> Furos;

 private:
  void DesenhaVistaLateral(int inicio, int fim, int vista, double L);
};

// 0.0: what the purlin drawing subtracts from the wall thickness.
inline double ValorNulo() { return 0.0; }

// The profile library the members load from: <folder>/Zavizu/libradevavu.so, the folder being the
// detailing library's own (set by the library at its start; tests set the program folder).
void DefinePastaDoModulo(const std::filesystem::path& pasta);
std::filesystem::path CaminhoDaBibliotecaDePerfis();

// While one lives, CDPerfil::CarregaPerfil on this thread takes the profile library it loaded
// instead of loading and freeing the library for every member: for a series of drawings (a
// purlin series loads the library and its Qt libraries once rather than once a drawing). Scopes
// nest; the innermost serves.
class BibliotecaDePerfisAberta {
 public:
  BibliotecaDePerfisAberta();
  ~BibliotecaDePerfisAberta();
  BibliotecaDePerfisAberta(const BibliotecaDePerfisAberta&) = delete;
  BibliotecaDePerfisAberta& operator=(const BibliotecaDePerfisAberta&) = delete;
  sys::Library& Biblioteca() { return biblioteca_; }

 private:
  sys::Library biblioteca_;
  BibliotecaDePerfisAberta* anterior_;
};

}  // namespace pelvarn
