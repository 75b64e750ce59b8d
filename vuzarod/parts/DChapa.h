#pragma once
// The plate part (base plate, end plate, gusset, cleat, stiffener) with its holes and the smaller
// plates standing on it, and the hole part, which also serves the connection engine as a
// free-standing mark drawn later by group. Lengths in mm in the plate's frame: x along the width,
// y along the height, the mid-plane at z = 0. Views: 4 the face, 0 and 2 the edge along the
// width, 1 and 3 the edge along the height; views above 4 draw nothing.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

class CDFuro : public CDetBase {
 public:
  // A hole of a plate in a view, or (Grupo 0 or more) a mark drawn by its own view and layer.
  void Desenha(double x, double y, int vista, double c, double s, int flags);

  int Grupo = -1;
  std::string Camada;
  int Vista = 0;
  double X = 0.0, Y = 0.0;
  double Diametro = 0.0;
  double ProfInicio = 0.0, ProfFim = 0.0;
};

struct VerticeChapa {
  double x = 0.0, y = 0.0, z = 0.0;
};

class CDChapa : public CDetBase {
 public:
  // Outline kinds: 0 rectangle, 1 polygon, 2 polygon also drawn mirrored about y, 3 about x,
  // 4 as 2 on the face and as 1 on the edges, 5 a disc of diameter Largura.
  bool CompletaDimensoes() override;
  // Sizes 0, holes and child plates deleted, positions cleared; kind, vertices, offsets and texts stay.
  void Limpa();
  void SetEspessura(double e) { Espessura_ = e; }
  double Espessura() const { return Espessura_; }
  void DefineNumVertices(int n);

  // A hole inside the plate (the border included); the thickness must be set first. A hole whose
  // centre lies outside is not added: the current drawing keeps a note that names the plate and
  // the hole (FuroDeixadoDeFora). A hole added whose circle runs over the border of a rectangle
  // or a disc gets a note too (FuroNaBorda), and so does a hole whose circle runs into a hole
  // already on the plate (FurosSobrepostos; the same hole added twice is one hole).
  void AdicionaFuro(double x, double y, double diametro, double extra);
  void AdicionaFurosEspelhadosX(double x, double y, double diametro, double extra);
  void AdicionaFurosEspelhadosY(double x, double y, double diametro, double extra);
  void AdicionaFurosEspelhadosXY(double x, double y, double diametro, double extra);

  void Desenha(float x, float y, int vista, int flags, double c, double s);
  void DesenhaFuros(double x, double y, int vista, double c, double s, int flags);
  void DesenhaContorno(double x, double y, int vista);
  void DesenhaVistas(double x, double y, int layout, int flags);
  double LarguraNaPosicao(double coord, int tipo) const;
  // Sorted distinct values (within 0.01); an empty list when the plate has no hole.
  std::vector<double> PosicoesDosFuros(double diametro) const;
  std::vector<double> PosicoesXDosFuros() const;
  std::vector<double> DiametrosDosFuros() const;

  std::string FuroDeixadoDeFora(double x, double y, double diametro) const;
  std::string FuroNaBorda(double x, double y, double diametro) const;
  std::string FurosSobrepostos(double x, double y, double diametro, const CDFuro& outro) const;
  bool FuroCortaABorda(double x, double y, double diametro) const;

  static constexpr double kTodosOsDiametros = -1e300;  // below -1e299: the holes of every diameter
  static constexpr double kNenhumFuro = -1.56e302;     // the one value when no hole has the diameter

  int Tipo = 0;
  std::vector<std::unique_ptr<CDFuro>> Furos;
  std::vector<std::unique_ptr<CDChapa>> Filhas;
  double Largura = 0.0, Altura = 0.0;
  double Auxiliar = 50.0;
  std::string Aco;       // at most 31 characters
  std::string Parafuso;  // at most 31 characters
  std::vector<VerticeChapa> Vertices;
  int NumVertices = 0;
  double DistX = 0.0, DistY = 0.0, DistZ = 0.0;
  std::array<double, 5> Posicoes{};
  int NumPosicoes = 0;

 private:
  void Posiciona(float x, float y, double c, double s);
  // "Chapa L x A x e: furo Ø<d> em (x; y) " followed by what the note says of it.
  std::string NotaDoFuro(double x, double y, double diametro, const std::string& oQue) const;
  double Espessura_ = 0.0;
};

// A size of angle that the composite-beam engine reads: designation, leg (mm), thickness (mm).
struct LinhaDeCantoneira {
  const char* designacao;
  const char* aba;
  const char* espessura;
};
extern const std::array<LinhaDeCantoneira, 11> TabelaCantoneiras;

}  // namespace pelvarn
