/* A host written in C that uses the host library as a deliverable: it includes the library's
 * header (whose _Static_asserts fix the record layouts in C), loads Zavizu/libradevavu.so and
 * libCV_Pelvarn3D.so by absolute path with RTLD_LOCAL, binds the four exports by name and checks
 * every table of elements, profile families and element keys, and the calls that open nothing,
 * through the loaded library; then it frees what the library appended and unloads it.
 *
 *   host3d_c_test <program folder>
 *
 * The lists that are not sound (a negative count, more items than room, items without an array)
 * are refused by every export that would read or write them, with a message naming the export and
 * the list, and nothing in the host's records is changed. The run needs PELVARN_HOST_SCRIPT (an
 * empty script), so that the library's messages go to standard error.
 *
 * Exit status 0 when every case holds; each failure is printed. */

#include <dlfcn.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "host3d/CV_Pelvarn3D.h"

#define NAO_ESCRITO (-77)
#define GUARDA 8
#define BYTE_GUARDA 0x5A
#define BUFFERS 4

static int falhas = 0;

static void Falha(const char* caso, const char* o_que) {
  fprintf(stderr, "FAIL [%s]: %s\n", caso, o_que);
  ++falhas;
}

/* ----- The tables, written out here as the host knows them; each line ends with '\n'. */

#define I_A "ILAM\nW\nHP\nPS\nCS\nVS\n"
#define I_B "ILAM\nPS\nW\nHP\nCS\nVS\n"
#define TUBOS "TUBO\nBOX\n"
#define BANZO11 "[\nULAM\n2L\n2LLM\nLL\nLLLM\nCART\nUENR\n"
#define BANZO41 "[\nULAM\n2L\n2LLM\nLL\nLLLM\nCART\n"
#define MEMBRO11 "[\n][\n[]\n2L\nLL\nBOX\nUENR\nCA\nIENR\nULAM\n2LLM\nLLLM\n"
#define MEMBRO41 "[\n][\n2L\nLL\nUENR\nIENR\nULAM\n2LLM\nLLLM\n"

typedef enum { ELEMENTOS, FAMILIAS, CHAVES } Tabela;

typedef struct {
  Tabela tabela;
  int32_t tipo;
  int32_t variante; /* ElementosDaZuz only */
  int32_t resultado;
  const char* linhas; /* what was appended or written, one line each; "" for nothing */
} Caso;

static const Caso kCasos[] = {
    /* Steel rows: name, empty steel name, fy = fu = 1. Only type 3 reads the variant, and only 2. */
    {ELEMENTOS, 2, 0, 1, "Diagonal 1\nDiagonal 2\nBanzo\nMontante\n"},
    {ELEMENTOS, 3, 1, 1, "Viga\nPilar\nTala\n"},
    {ELEMENTOS, 3, 2, 1, "Viga\nViga de apoio\nTala\n"},
    {ELEMENTOS, 3, 3, 1, "Viga\nPilar\nTala\n"},
    {ELEMENTOS, 3, 7, 1, "Viga\nPilar\nTala\n"},
    {ELEMENTOS, 3, 0, 1, "Viga\nPilar\nTala\n"},
    {ELEMENTOS, 6, 0, 1, "Viga\nPilar\nChapa\n"},
    {ELEMENTOS, 7, 0, 1, "Viga\nPilar\nChapa de topo\nEnrijecedores\nNervuras\n"},
    {ELEMENTOS, 9, 0, 1, "Viga\nPilar\nChapa\nEnrijecedor\n"},
    {ELEMENTOS, 10, 0, 1, "Viga\nPilar\nChapa\n"},
    /* No member chosen: every row all the same. */
    {ELEMENTOS, 11, 1, 1, "Banzo\nMontante\nDiagonal 1\nDiagonal 2\nGousset\n"},
    {ELEMENTOS, 12, 0, 1, "Viga\nPilar\nPerfil T\nCantoneira\n"},
    {ELEMENTOS, 13, 3, 1, "Viga1\nViga2\nPilar\nEnrijecedor\n"},
    {ELEMENTOS, 21, 0, 1, "Pilar\nPlaca de base\nBarra Cisalhamento\n"},
    {ELEMENTOS, 22, 0, 1, "Coluna\nPlaca de base\nEnrijecedor\n"},
    {ELEMENTOS, 23, 0, 1, "Pilar\nPlaca de base\n"},
    {ELEMENTOS, 41, 15, 1, "Banzo\nMontante\nDiagonal 1\nDiagonal 2\nGousset\n"},
    {ELEMENTOS, 50, 0, 1, "Viga\nPilar\nCantoneiras\n"},
    {ELEMENTOS, 51, 0, 1, "Viga\nViga de apoio\nCantoneiras\n"},
    {ELEMENTOS, 31, 0, 0, ""},
    {ELEMENTOS, 0, 0, 0, ""},
    {ELEMENTOS, -3, 0, 0, ""},

    /* Profile families: key, families, "-" between elements (type 13 also after its last). */
    {FAMILIAS, 2, 0, 1, "BANZO\n" TUBOS "-\nMONTANTE\n" TUBOS "-\nDIAG1\n" TUBOS "-\nDIAG2\n" TUBOS},
    {FAMILIAS, 3, 0, 1, "PILAR\n" I_A "-\nVIGA\n" I_A "-\nAPOIO\n" I_A},
    {FAMILIAS, 6, 0, 1, "PILAR\n" I_A "-\nVIGA\n" I_A},
    {FAMILIAS, 7, 0, 1, "PILAR\n" I_A "-\nVIGA\n" I_A},
    {FAMILIAS, 9, 0, 1, ""},
    {FAMILIAS, 10, 0, 1, "PILAR\n" I_A "-\nVIGA\n" I_A},
    {FAMILIAS, 11, 0, 1, "BANZO\n" BANZO11 "-\nMONTANTE\n" MEMBRO11 "-\nDIAG1\n" MEMBRO11 "-\nDIAG2\n" MEMBRO11},
    {FAMILIAS, 12, 0, 1, ""},
    {FAMILIAS, 13, 0, 1, "PILAR\n" I_A "-\nVIGA1\n" I_A "-\nVIGA2\n" I_A "-\n"},
    {FAMILIAS, 21, 0, 1, "PILAR\nCA\nBOX\nILAM\nPS\nW\nHP\nCS\nVS\n"},
    {FAMILIAS, 22, 0, 1, "PILAR\nILAM\nW\nHP\nPS\nCS\nVS\nUU\nLL\nLLLM\nCA\nBOX\n"},
    {FAMILIAS, 23, 0, 1, "PILAR\nILAM\nW\nHP\nPS\nCS\nVS\nCA\nBOX\nTUBO\n"},
    {FAMILIAS, 41, 0, 1, "BANZO\n" BANZO41 "-\nMONTANTE\n" MEMBRO41 "-\nDIAG1\n" MEMBRO41 "-\nDIAG2\n" MEMBRO41},
    {FAMILIAS, 50, 0, 1, "PILAR\n" I_B "-\nVIGA\n" I_B},
    {FAMILIAS, 51, 0, 1, "VIGA\n" I_A "-\nAPOIO\n" I_A},
    {FAMILIAS, 36, 0, 0, ""},
    {FAMILIAS, -1, 0, 0, ""},

    /* Element keys, one per buffer; the supporting beam first for type 51. A filled set gives 1. */
    {CHAVES, 7, 0, 1, "pilar\nviga\n"},
    {CHAVES, 11, 0, 1, "banzo\nmontante\ndiag1\ndiag2\n"},
    {CHAVES, 13, 0, 1, "pilar\nviga1\nviga2\n"},
    {CHAVES, 41, 0, 1, "banzo\nmontante\ndiag1\ndiag2\n"},
    {CHAVES, 50, 0, 1, "pilar\nviga\n"},
    {CHAVES, 51, 0, 1, "viga_apoio\nviga\n"},
    /* Listed by NomesDarozoDaZuz, yet no keys. */
    {CHAVES, 3, 0, 0, ""},
    {CHAVES, 2, 0, 0, ""},
    {CHAVES, 23, 0, 0, ""},
    {CHAVES, -7, 0, 0, ""},
};

typedef struct {
  CvCalcularZuz calcular;
  CvElementosDaZuz elementos;
  CvNomesDarozoDaZuz darozo;
  CvNomesElementosDaZuz chaves;
} Exportacoes;

/* Appends "line\n" to a text of `capacidade` bytes. */
static void Juntar(char* texto, size_t capacidade, const char* linha) {
  const size_t n = strlen(texto);
  snprintf(texto + n, capacidade - n, "%s\n", linha);
}

static void Comparar(const char* caso, const char* obtido, const char* esperado) {
  char texto[4096];
  if (strcmp(obtido, esperado) == 0) return;
  snprintf(texto, sizeof texto, "got\n%s---- expected\n%s----", obtido, esperado);
  Falha(caso, texto);
}

static void CasoElementos(const Exportacoes* e, const Caso* c, const char* nome) {
  CvLista acos = {NULL, 0, 0};
  EST_ligacao l;
  char obtido[2048] = "";
  int32_t i, r;
  memset(&l, 0, sizeof l);
  l.acos = &acos;
  l.tipo = c->tipo;
  l.variante = c->variante;
  r = e->elementos(&l);
  if (r != c->resultado) Falha(nome, "result");
  for (i = 0; i < acos.quantidade; ++i) {
    const EST_aco* a = (const EST_aco*)acos.itens[i];
    Juntar(obtido, sizeof obtido, a->elemento);
    if (a->aco == NULL || a->aco[0] != '\0' || a->fy != 1.0f || a->fu != 1.0f) Falha(nome, "a row is not new");
  }
  Comparar(nome, obtido, c->linhas);
  CvLiberarAcos(&acos);
}

static void CasoFamilias(const Exportacoes* e, const Caso* c, const char* nome) {
  CvTextos t = {NULL, 0, 0};
  char obtido[4096] = "";
  int32_t i;
  if (e->darozo(c->tipo, &t) != c->resultado) Falha(nome, "result");
  for (i = 0; i < t.quantidade; ++i) Juntar(obtido, sizeof obtido, t.linhas[i]);
  Comparar(nome, obtido, c->linhas);
  CvTextosLiberar(&t);
}

/* Four buffers of exactly 11 bytes, each followed by guard bytes. */
typedef struct {
  char chave[CV_PELVARN3D_CHAVE];
  unsigned char guarda[GUARDA];
} Buffer;

static void CasoChaves(const Exportacoes* e, const Caso* c, const char* nome) {
  Buffer b[BUFFERS];
  char obtido[512] = "";
  int i, j;
  memset(b, BYTE_GUARDA, sizeof b);
  if (e->chaves(c->tipo, b[0].chave, b[1].chave, b[2].chave, b[3].chave) != c->resultado) Falha(nome, "result");
  for (i = 0; i < BUFFERS; ++i) {
    for (j = 0; j < GUARDA; ++j)
      if (b[i].guarda[j] != BYTE_GUARDA) Falha(nome, "a byte after a buffer was written");
    if ((unsigned char)b[i].chave[0] == BYTE_GUARDA) continue;
    if (memchr(b[i].chave, '\0', CV_PELVARN3D_CHAVE) == NULL) Falha(nome, "a key without its NUL");
    else Juntar(obtido, sizeof obtido, b[i].chave);
  }
  Comparar(nome, obtido, c->linhas);
}

/* ----- Calls around the tables */

static void ElementosDuasVezes(const Exportacoes* e) {
  CvLista acos = {NULL, 0, 0};
  EST_ligacao l;
  memset(&l, 0, sizeof l);
  l.acos = &acos;
  l.tipo = 23;
  if (e->elementos(&l) != 1 || e->elementos(&l) != 1 || acos.quantidade != 4) Falha("elements twice", "two sets expected");
  CvLiberarAcos(&acos);
  if (e->elementos(NULL) != 0) Falha("elements of no record", "result");
  l.acos = NULL;
  if (e->elementos(&l) != 0) Falha("elements without a list", "result");
}

static void FamiliasAcrescentam(const Exportacoes* e) {
  CvTextos t = {NULL, 0, 0};
  CvTextosAcrescentar(&t, "da lista do host");
  if (e->darozo(21, &t) != 1 || t.quantidade != 10 || strcmp(t.linhas[0], "da lista do host") != 0)
    Falha("families append", "the host's line must stay first, then nine lines");
  CvTextosLiberar(&t);
  if (e->darozo(21, NULL) != 0) Falha("families into no list", "result");
}

typedef struct {
  const char* nome;
  int32_t modo;
  int lista_vazia; /* 0: a null list */
} CasoModo;

/* Calls that open nothing: -1, and the variant is not written. */
static const CasoModo kModos[] = {{"mode 3", 3, 1}, {"mode 4, empty list", 4, 1}, {"mode 4, no list", 4, 0},
                                  {"mode 1", 1, 1}, {"mode -1", -1, 1}};

static void ModosQueNaoAbrem(const Exportacoes* e) {
  size_t i;
  for (i = 0; i < sizeof kModos / sizeof kModos[0]; ++i) {
    CvLista vazia = {NULL, 0, 0};
    int32_t variante = NAO_ESCRITO;
    if (e->calcular(kModos[i].lista_vazia ? &vazia : NULL, kModos[i].modo, NULL, &variante) != -1)
      Falha(kModos[i].nome, "result");
    if (variante != NAO_ESCRITO) Falha(kModos[i].nome, "variante was written");
  }
}

/* ----- Lists that are not sound */

typedef struct {
  const char* nome;
  int32_t quantidade;
  int32_t capacidade;
  int com_itens; /* 0: no array */
} Defeito;

static const Defeito kDefeitos[] = {{"negative count", -1, 0, 0},
                                    {"count above room", 3, 1, 1},
                                    {"items without an array", 3, 3, 0},
                                    {"room without an array", 0, 8, 0}};

/* The list of a record (or the record list itself) that a case breaks. */
typedef enum { ACOS_ELEMENTOS, FAMILIAS_NOMES, LIGACOES, ACOS, VALORES, COMBINACOES, ESFORCOS } Alvo;

typedef struct {
  Alvo alvo;
  const char* mensagem; /* what standard error must say, before " (quantidade" */
} CasoLista;

static const CasoLista kListas[] = {
    {ACOS_ELEMENTOS, "ElementosDaZuz: a lista de aços do hospedeiro não pode ser lida"},
    {FAMILIAS_NOMES, "NomesDarozoDaZuz: a lista de famílias do hospedeiro não pode ser lida"},
    {LIGACOES, "CalcularZuz: a lista de ligações do hospedeiro não pode ser lida"},
    {ACOS, "CalcularZuz: a lista de aços da ligação 1 do hospedeiro não pode ser lida"},
    {VALORES, "CalcularZuz: a lista de valores da ligação 1 do hospedeiro não pode ser lida"},
    {COMBINACOES, "CalcularZuz: a lista de combinações da ligação 1 do hospedeiro não pode ser lida"},
    {ESFORCOS, "CalcularZuz: a lista de esforços da combinação 1 da ligação 1 do hospedeiro não pode ser lida"},
};

/* Standard error of one call, read back from a file. */
typedef struct {
  int salvo;
  char arquivo[64];
} Captura;

static void Capturar(Captura* c) {
  int fd;
  snprintf(c->arquivo, sizeof c->arquivo, "/tmp/host3d-c-test-%d.txt", (int)getpid());
  fflush(stderr);
  c->salvo = dup(2);
  fd = open(c->arquivo, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, 2);
  close(fd);
}

static void Devolver(Captura* c, char* texto, size_t capacidade) {
  FILE* f;
  size_t n = 0;
  fflush(stderr);
  dup2(c->salvo, 2);
  close(c->salvo);
  f = fopen(c->arquivo, "rb");
  if (f != NULL) {
    n = fread(texto, 1, capacidade - 1, f);
    fclose(f);
  }
  texto[n] = '\0';
  remove(c->arquivo);
}

static void Quebrar(int32_t* quantidade, int32_t* capacidade, const Defeito* d) {
  *quantidade = d->quantidade;
  *capacidade = d->capacidade;
}

/* One sound record (one steel row, one value, one combination with one force) with the case's
 * list broken; the call must refuse it, say why, and leave every field as it was. */
static void CasoListaQuebrada(const Exportacoes* e, const CasoLista* caso, const Defeito* d) {
  static char linha_valor[] = "UF=1";
  static char linha_esforco[] = "NSd=10";
  static char vazio[] = "";
  EST_aco aco = {vazio, vazio, 250.0f, 400.0f};
  void* item_aco[1] = {&aco};
  char* item_valor[1] = {linha_valor};
  char* item_esforco[1] = {linha_esforco};
  CvLista acos = {item_aco, 1, 1};
  CvTextos valores = {item_valor, 1, 1};
  CvTextos esforcos = {item_esforco, 1, 1};
  EST_combinacao combinacao = {&esforcos, 0.5f};
  void* item_combinacao[1] = {&combinacao};
  CvLista combinacoes = {item_combinacao, 1, 1};
  EST_ligacao ligacao = {&combinacoes, &acos, &valores, 7, 1, 2, 0, 0.25f};
  void* item_ligacao[1] = {&ligacao};
  CvLista ligacoes = {item_ligacao, 1, 1};
  CvTextos familias = {NULL, 0, 0};
  EST_ligacao antes;
  CvLista acos_antes, ligacoes_antes, combinacoes_antes;
  CvTextos valores_antes, esforcos_antes, familias_antes;
  Captura captura;
  char erros[4096], esperado[512], nome[160];
  int32_t r = -77, variante = NAO_ESCRITO, falha = 0;

  switch (caso->alvo) {
    case ACOS_ELEMENTOS:
    case ACOS: Quebrar(&acos.quantidade, &acos.capacidade, d); if (!d->com_itens) acos.itens = NULL; break;
    case FAMILIAS_NOMES: Quebrar(&familias.quantidade, &familias.capacidade, d); if (d->com_itens) familias.linhas = item_valor; break;
    case LIGACOES: Quebrar(&ligacoes.quantidade, &ligacoes.capacidade, d); if (!d->com_itens) ligacoes.itens = NULL; break;
    case VALORES: Quebrar(&valores.quantidade, &valores.capacidade, d); if (!d->com_itens) valores.linhas = NULL; break;
    case COMBINACOES: Quebrar(&combinacoes.quantidade, &combinacoes.capacidade, d); if (!d->com_itens) combinacoes.itens = NULL; break;
    case ESFORCOS: Quebrar(&esforcos.quantidade, &esforcos.capacidade, d); if (!d->com_itens) esforcos.linhas = NULL; break;
  }
  antes = ligacao;
  acos_antes = acos;
  ligacoes_antes = ligacoes;
  combinacoes_antes = combinacoes;
  valores_antes = valores;
  esforcos_antes = esforcos;
  familias_antes = familias;

  Capturar(&captura);
  if (caso->alvo == ACOS_ELEMENTOS) {
    r = e->elementos(&ligacao);
    falha = 0;
  } else if (caso->alvo == FAMILIAS_NOMES) {
    r = e->darozo(21, &familias);
    falha = 0;
  } else {
    r = e->calcular(&ligacoes, 4, NULL, &variante);
    falha = -1;
  }
  Devolver(&captura, erros, sizeof erros);

  snprintf(nome, sizeof nome, "%s, %s", caso->mensagem, d->nome);
  if (r != falha) Falha(nome, "the call did not give its failure value");
  if (variante != NAO_ESCRITO) Falha(nome, "variante was written");
  if (memcmp(&antes, &ligacao, sizeof ligacao) != 0 || memcmp(&acos_antes, &acos, sizeof acos) != 0 ||
      memcmp(&ligacoes_antes, &ligacoes, sizeof ligacoes) != 0 ||
      memcmp(&combinacoes_antes, &combinacoes, sizeof combinacoes) != 0 ||
      memcmp(&valores_antes, &valores, sizeof valores) != 0 || memcmp(&esforcos_antes, &esforcos, sizeof esforcos) != 0 ||
      memcmp(&familias_antes, &familias, sizeof familias) != 0 || strcmp(linha_valor, "UF=1") != 0 ||
      aco.fy != 250.0f || combinacao.sdrd != 0.5f)
    Falha(nome, "the host's records were changed");
  snprintf(esperado, sizeof esperado, "%s (quantidade %d, capacidade %d%s).", caso->mensagem, (int)d->quantidade,
           (int)d->capacidade, d->com_itens ? "" : ", sem itens");
  if (strstr(erros, esperado) == NULL) {
    char texto[4800];
    snprintf(texto, sizeof texto, "standard error does not say \"%s\":\n%s", esperado, erros);
    Falha(nome, texto);
  }
}

static void ListasQuebradas(const Exportacoes* e) {
  size_t i, j;
  for (i = 0; i < sizeof kListas / sizeof kListas[0]; ++i)
    for (j = 0; j < sizeof kDefeitos / sizeof kDefeitos[0]; ++j) CasoListaQuebrada(e, &kListas[i], &kDefeitos[j]);
}

static int Carregar(const char* pasta, const char* relativo, void** h) {
  char caminho[4096];
  snprintf(caminho, sizeof caminho, "%s/%s", pasta, relativo);
  *h = dlopen(caminho, RTLD_NOW | RTLD_LOCAL);
  if (*h == NULL) fprintf(stderr, "FAIL: %s\n", dlerror());
  return *h != NULL;
}

int main(int argc, char** argv) {
  void* radevavu;
  void* biblioteca;
  Exportacoes e;
  size_t i;
  static const char* const kNomesTabela[] = {"elements", "families", "keys"};
  if (argc != 2) {
    fputs("usage: host3d_c_test <program folder>\n", stderr);
    return 2;
  }
  /* The layouts, as the host was compiled against them (the header's _Static_asserts hold too). */
  if (sizeof(EST_ligacao) != 48 || offsetof(EST_ligacao, sdrd) != 40 || sizeof(EST_combinacao) != 16 ||
      offsetof(EST_combinacao, sdrd) != 8 || sizeof(EST_aco) != 24 || sizeof(CvLista) != 16 || sizeof(CvTextos) != 16)
    Falha("layout", "a record has another size or offset");

  if (!Carregar(argv[1], "Zavizu/libradevavu.so", &radevavu) || !Carregar(argv[1], "libCV_Pelvarn3D.so", &biblioteca))
    return 1;
  *(void**)&e.calcular = dlsym(biblioteca, "CalcularZuz");
  *(void**)&e.elementos = dlsym(biblioteca, "ElementosDaZuz");
  *(void**)&e.darozo = dlsym(biblioteca, "NomesDarozoDaZuz");
  *(void**)&e.chaves = dlsym(biblioteca, "_NomesElementosDaZuz");
  if (!e.calcular || !e.elementos || !e.darozo || !e.chaves) {
    fputs("FAIL: an export is missing\n", stderr);
    return 1;
  }

  for (i = 0; i < sizeof kCasos / sizeof kCasos[0]; ++i) {
    const Caso* c = &kCasos[i];
    char nome[64];
    snprintf(nome, sizeof nome, "%s %d variante %d", kNomesTabela[c->tabela], c->tipo, c->variante);
    if (c->tabela == ELEMENTOS) CasoElementos(&e, c, nome);
    else if (c->tabela == FAMILIAS) CasoFamilias(&e, c, nome);
    else CasoChaves(&e, c, nome);
  }
  ElementosDuasVezes(&e);
  FamiliasAcrescentam(&e);
  ModosQueNaoAbrem(&e);
  ListasQuebradas(&e);

  dlclose(biblioteca);
  dlclose(radevavu);
  if (falhas == 0) puts("every case holds");
  return falhas == 0 ? 0 : 1;
}
