/* bin/host3d: a small 3D modelling host for the host library, written in C as a host would be.
 *
 * It loads Zavizu/libradevavu.so (the profile library a host has loaded before) and then
 * libCV_Pelvarn3D.so, both from its own folder by absolute path and with RTLD_LOCAL, binds the
 * four exports by name, calls them, prints what came back and unloads both.
 *
 *   host3d [--cycles K] --families N            NomesDarozoDaZuz(N): "result R", then the lines
 *   host3d [--cycles K] --keys N                _NomesElementosDaZuz(N, 4 buffers): "result R",
 *                                               then each buffer that was written
 *   host3d [--cycles K] --elements N [--variant V]
 *                                               ElementosDaZuz on a record of type N: "result R",
 *                                               then each steel row "element|steel|fy|fu"
 *   host3d [--cycles K] --chooser               CalcularZuz mode 0: "result R", "variante V"
 *   host3d [--cycles K] --mode M [--null-variant]
 *                                               CalcularZuz mode M on an empty list
 *   host3d [--cycles K] RECORDS.ini [--out OUT.ini]
 *                                               builds the records of the file, runs mode 4 and
 *                                               writes every record back (to OUT.ini or standard
 *                                               output)
 *
 * --cycles K loads, calls and unloads K times (1 by default); --threads prints "threads N", the
 * threads of the process, after each unload. The variant out argument starts at
 * -77, so a value that was not written shows. The records file is INI text:
 *
 *   [ligacao.0]               tipo=7  variante=0  estado=1
 *   [ligacao.0.valores]       name=value lines of the record's state list
 *   [ligacao.0.aco.0]         elemento=Viga  aco=A36  fy=250  fu=400 (none: ElementosDaZuz)
 *   [ligacao.0.combinacao.0]  name=value lines of the combination's forces
 *
 * Written back: [ligacao.k] tipo, variante, estado, verificada, sdrd; the valores lines; each steel
 * row; each combination's force lines and its sdrd. The host works in the folder of RECORDS.ini
 * (where the library proposes each record's report and drawing). Exit status 0 when every call
 * could be made. */

#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <limits.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "host3d/CV_Pelvarn3D.h"

#define NAO_ESCRITO (-77)
#define CHAVES 4
#define MARCA_BUFFER '#'

typedef struct {
  CvCalcularZuz calcular;
  CvElementosDaZuz elementos;
  CvNomesDarozoDaZuz darozo;
  CvNomesElementosDaZuz chaves;
} Exportacoes;

typedef struct {
  const char* acao; /* families, keys, elements, mode, records */
  int tipo;
  int variante;
  int modo;
  int variante_nula;
  int ciclos;
  int threads;
  const char* registros;
  const char* saida;
} Opcoes;

static char pasta[PATH_MAX];

static int PastaDoPrograma(void) {
  char exe[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  char* barra;
  if (n <= 0) return 0;
  exe[n] = '\0';
  barra = strrchr(exe, '/');
  if (barra == NULL) return 0;
  *barra = '\0';
  snprintf(pasta, sizeof pasta, "%s", exe);
  return 1;
}

static void* Carregar(const char* relativo) {
  char caminho[PATH_MAX + 64];
  void* h;
  snprintf(caminho, sizeof caminho, "%s/%s", pasta, relativo);
  h = dlopen(caminho, RTLD_NOW | RTLD_LOCAL);
  if (h == NULL) fprintf(stderr, "host3d: %s\n", dlerror());
  return h;
}

static int Vincular(void* biblioteca, Exportacoes* e) {
  *(void**)&e->calcular = dlsym(biblioteca, "CalcularZuz");
  *(void**)&e->elementos = dlsym(biblioteca, "ElementosDaZuz");
  *(void**)&e->darozo = dlsym(biblioteca, "NomesDarozoDaZuz");
  *(void**)&e->chaves = dlsym(biblioteca, "_NomesElementosDaZuz");
  if (e->calcular && e->elementos && e->darozo && e->chaves) return 1;
  fprintf(stderr, "host3d: an export is missing\n");
  return 0;
}

/* ----- The host's records */

typedef struct {
  int k;
  EST_ligacao registro;
  CvLista combinacoes, acos;
  CvTextos valores;
} Registro;

typedef struct {
  Registro* itens;
  int quantidade;
} Registros;

static void LiberarCombinacoes(CvLista* combinacoes) {
  int32_t i;
  for (i = 0; i < combinacoes->quantidade; ++i) {
    EST_combinacao* c = (EST_combinacao*)combinacoes->itens[i];
    CvTextosLiberar(c->esforcos);
    free(c->esforcos);
    free(c);
  }
  CvListaLiberar(combinacoes);
}

static void LiberarRegistros(Registros* r) {
  int i;
  for (i = 0; i < r->quantidade; ++i) {
    CvLiberarAcos(&r->itens[i].acos);
    LiberarCombinacoes(&r->itens[i].combinacoes);
    CvTextosLiberar(&r->itens[i].valores);
  }
  free(r->itens);
  r->itens = NULL;
  r->quantidade = 0;
}

static Registro* RegistroDe(Registros* r, int k) {
  int i;
  Registro* novo;
  for (i = 0; i < r->quantidade; ++i)
    if (r->itens[i].k == k) return &r->itens[i];
  novo = (Registro*)realloc(r->itens, (size_t)(r->quantidade + 1) * sizeof(Registro));
  if (novo == NULL) return NULL;
  r->itens = novo;
  novo = &r->itens[r->quantidade++];
  memset(novo, 0, sizeof *novo);
  novo->k = k;
  novo->registro.estado = 1;
  novo->registro.sdrd = -1.0f;
  return novo;
}

static char* Aparar(char* s) {
  char* fim;
  while (*s == ' ' || *s == '\t') ++s;
  fim = s + strlen(s);
  while (fim > s && (fim[-1] == ' ' || fim[-1] == '\t' || fim[-1] == '\r' || fim[-1] == '\n')) *--fim = '\0';
  return s;
}

/* The section being read: which record, and which of its parts. */
typedef struct {
  Registro* registro;
  enum { NADA, LIGACAO, VALORES, ACO, COMBINACAO } parte;
  EST_aco* aco;
  EST_combinacao* combinacao;
} Secao;

static int AbrirSecao(Registros* r, const char* nome, Secao* s) {
  int k = 0, j = 0, n = 0;
  memset(s, 0, sizeof *s);
  if (sscanf(nome, "ligacao.%d%n", &k, &n) != 1) return 0;
  s->registro = RegistroDe(r, k);
  if (s->registro == NULL) return 0;
  nome += n;
  if (*nome == '\0') {
    s->parte = LIGACAO;
  } else if (strcmp(nome, ".valores") == 0) {
    s->parte = VALORES;
  } else if (sscanf(nome, ".aco.%d", &j) == 1) {
    s->parte = ACO;
    s->aco = (EST_aco*)calloc(1, sizeof(EST_aco));
    if (s->aco == NULL || !CvListaAcrescentar(&s->registro->acos, s->aco)) return 0;
    s->aco->elemento = CvCopiarTexto("");
    s->aco->aco = CvCopiarTexto("");
    s->aco->fy = s->aco->fu = 1.0f;
  } else if (sscanf(nome, ".combinacao.%d", &j) == 1) {
    s->parte = COMBINACAO;
    s->combinacao = (EST_combinacao*)calloc(1, sizeof(EST_combinacao));
    if (s->combinacao == NULL || !CvListaAcrescentar(&s->registro->combinacoes, s->combinacao)) return 0;
    s->combinacao->esforcos = (CvTextos*)calloc(1, sizeof(CvTextos));
    if (s->combinacao->esforcos == NULL) return 0;
  } else {
    return 0;
  }
  return 1;
}

static void Substituir(char** campo, const char* valor) {
  char* copia = CvCopiarTexto(valor);
  if (copia == NULL) return;
  free(*campo);
  *campo = copia;
}

static int LerLinha(Secao* s, char* linha) {
  char* igual = strchr(linha, '=');
  const char* chave;
  const char* valor;
  if (s->parte == VALORES) return CvTextosAcrescentar(&s->registro->valores, linha);
  if (s->parte == COMBINACAO) return CvTextosAcrescentar(s->combinacao->esforcos, linha);
  if (igual == NULL) return 0;
  *igual = '\0';
  chave = Aparar(linha);
  valor = Aparar(igual + 1);
  if (s->parte == LIGACAO) {
    if (strcmp(chave, "tipo") == 0) s->registro->registro.tipo = atoi(valor);
    else if (strcmp(chave, "variante") == 0) s->registro->registro.variante = atoi(valor);
    else if (strcmp(chave, "estado") == 0) s->registro->registro.estado = atoi(valor);
  } else if (s->parte == ACO) {
    if (strcmp(chave, "elemento") == 0) Substituir(&s->aco->elemento, valor);
    else if (strcmp(chave, "aco") == 0) Substituir(&s->aco->aco, valor);
    else if (strcmp(chave, "fy") == 0) s->aco->fy = strtof(valor, NULL);
    else if (strcmp(chave, "fu") == 0) s->aco->fu = strtof(valor, NULL);
  }
  return 1;
}

static int LerRegistros(const char* arquivo, Registros* r) {
  FILE* f = fopen(arquivo, "r");
  char texto[4096];
  Secao secao;
  int numero = 0;
  memset(&secao, 0, sizeof secao);
  if (f == NULL) {
    fprintf(stderr, "host3d: cannot read %s\n", arquivo);
    return 0;
  }
  while (fgets(texto, sizeof texto, f) != NULL) {
    char* linha = Aparar(texto);
    ++numero;
    if (*linha == '\0' || *linha == ';' || *linha == '#') continue;
    if (*linha == '[') {
      char* fim = strchr(linha, ']');
      if (fim != NULL) *fim = '\0';
      if (!AbrirSecao(r, linha + 1, &secao)) {
        fprintf(stderr, "host3d: %s:%d: unknown section [%s]\n", arquivo, numero, linha + 1);
        fclose(f);
        return 0;
      }
    } else if (secao.parte == NADA || !LerLinha(&secao, linha)) {
      fprintf(stderr, "host3d: %s:%d: line outside a section or unreadable\n", arquivo, numero);
      fclose(f);
      return 0;
    }
  }
  fclose(f);
  return 1;
}

static void EscreverTextos(FILE* s, const CvTextos* t) {
  int32_t i;
  for (i = 0; i < t->quantidade; ++i) fprintf(s, "%s\n", t->linhas[i]);
}

/* The numbers a host writes are read back by programs: '.' as the decimal point, whatever locale
 * the process took meanwhile (a Qt application sets the user's). The calling thread writes in the C
 * locale until the returned one is given back to FimLocaleC. */
static locale_t InicioLocaleC(locale_t* c) {
  *c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  return *c != (locale_t)0 ? uselocale(*c) : (locale_t)0;
}

static void FimLocaleC(locale_t anterior, locale_t c) {
  if (c == (locale_t)0) return;
  uselocale(anterior);
  freelocale(c);
}

static void EscreverRegistros(FILE* s, const Registros* r) {
  int i;
  int32_t j;
  locale_t localeC;
  const locale_t anterior = InicioLocaleC(&localeC);
  for (i = 0; i < r->quantidade; ++i) {
    const Registro* g = &r->itens[i];
    fprintf(s, "[ligacao.%d]\ntipo=%d\nvariante=%d\nestado=%d\nverificada=%d\nsdrd=%.6g\n", g->k, g->registro.tipo,
            g->registro.variante, g->registro.estado, g->registro.verificada, g->registro.sdrd);
    fprintf(s, "[ligacao.%d.valores]\n", g->k);
    EscreverTextos(s, &g->valores);
    for (j = 0; j < g->acos.quantidade; ++j) {
      const EST_aco* a = (const EST_aco*)g->acos.itens[j];
      fprintf(s, "[ligacao.%d.aco.%d]\nelemento=%s\naco=%s\nfy=%.6g\nfu=%.6g\n", g->k, j, a->elemento, a->aco, a->fy,
              a->fu);
    }
    for (j = 0; j < g->combinacoes.quantidade; ++j) {
      const EST_combinacao* c = (const EST_combinacao*)g->combinacoes.itens[j];
      fprintf(s, "[ligacao.%d.combinacao.%d]\n", g->k, j);
      EscreverTextos(s, c->esforcos);
      fprintf(s, "sdrd=%.6g\n", c->sdrd);
    }
  }
  FimLocaleC(anterior, localeC);
}

/* The host works in the folder of its records' file (the library proposes each record's report
 * and drawing there); the output file named relative to where the host started stays there. */
static int TrabalharNaPastaDosRegistros(const char* registros, const char* saida, char* saidaAbsoluta, size_t n) {
  char pasta[PATH_MAX];
  char* barra;
  if (saida != NULL && saida[0] != '/') {
    char atual[PATH_MAX];
    if (getcwd(atual, sizeof atual) == NULL) return 0;
    snprintf(saidaAbsoluta, n, "%s/%s", atual, saida);
  } else if (saida != NULL) {
    snprintf(saidaAbsoluta, n, "%s", saida);
  }
  if (realpath(registros, pasta) == NULL) return 0;
  barra = strrchr(pasta, '/');
  if (barra == NULL) return 0;
  *barra = '\0';
  return chdir(pasta[0] != '\0' ? pasta : "/") == 0;
}

static int ExecutarRegistros(const Exportacoes* e, const Opcoes* o) {
  Registros r = {NULL, 0};
  CvLista lista = {NULL, 0, 0};
  FILE* saida = stdout;
  char saidaAbsoluta[PATH_MAX + 1];
  int i, resultado, ok = 1;
  if (!LerRegistros(o->registros, &r)) {
    LiberarRegistros(&r);
    return 0;
  }
  if (!TrabalharNaPastaDosRegistros(o->registros, o->saida, saidaAbsoluta, sizeof saidaAbsoluta)) {
    fprintf(stderr, "host3d: cannot work in the folder of %s\n", o->registros);
    LiberarRegistros(&r);
    return 0;
  }
  for (i = 0; i < r.quantidade; ++i) {
    Registro* g = &r.itens[i];
    g->registro.combinacoes = &g->combinacoes;
    g->registro.acos = &g->acos;
    g->registro.valores = &g->valores;
    if (g->acos.quantidade == 0) e->elementos(&g->registro);
    if (!CvListaAcrescentar(&lista, &g->registro)) ok = 0;
  }
  resultado = e->calcular(&lista, 4, &lista, NULL);
  printf("result %d\n", resultado);
  if (o->saida != NULL) saida = fopen(saidaAbsoluta, "w");
  if (saida == NULL) {
    fprintf(stderr, "host3d: cannot write %s\n", o->saida);
    ok = 0;
  } else {
    EscreverRegistros(saida, &r);
    if (saida != stdout) fclose(saida);
  }
  CvListaLiberar(&lista);
  LiberarRegistros(&r);
  return ok;
}

/* ----- One load, call and unload */

static int Chamar(const Exportacoes* e, const Opcoes* o) {
  if (strcmp(o->acao, "families") == 0) {
    CvTextos t = {NULL, 0, 0};
    printf("result %d\n", e->darozo(o->tipo, &t));
    EscreverTextos(stdout, &t);
    CvTextosLiberar(&t);
  } else if (strcmp(o->acao, "keys") == 0) {
    char b[CHAVES][CV_PELVARN3D_CHAVE + 1];
    int i;
    memset(b, MARCA_BUFFER, sizeof b);
    for (i = 0; i < CHAVES; ++i) b[i][CV_PELVARN3D_CHAVE] = '\0';
    printf("result %d\n", e->chaves(o->tipo, b[0], b[1], b[2], b[3]));
    for (i = 0; i < CHAVES; ++i)
      if (b[i][0] != MARCA_BUFFER) printf("%s\n", b[i]);
  } else if (strcmp(o->acao, "elements") == 0) {
    CvLista acos = {NULL, 0, 0};
    EST_ligacao l;
    int32_t i;
    memset(&l, 0, sizeof l);
    l.acos = &acos;
    l.tipo = o->tipo;
    l.variante = o->variante;
    locale_t localeC, anterior;
    printf("result %d\n", e->elementos(&l));
    anterior = InicioLocaleC(&localeC);
    for (i = 0; i < acos.quantidade; ++i) {
      const EST_aco* a = (const EST_aco*)acos.itens[i];
      printf("%s|%s|%g|%g\n", a->elemento, a->aco, a->fy, a->fu);
    }
    FimLocaleC(anterior, localeC);
    CvLiberarAcos(&acos);
  } else if (strcmp(o->acao, "mode") == 0) {
    CvLista vazia = {NULL, 0, 0};
    int32_t variante = NAO_ESCRITO;
    printf("result %d\n", e->calcular(&vazia, o->modo, NULL, o->variante_nula ? NULL : &variante));
    printf("variante %d\n", variante);
  } else {
    return ExecutarRegistros(e, o);
  }
  return 1;
}

static int Threads(void) {
  DIR* d = opendir("/proc/self/task");
  struct dirent* e;
  int n = 0;
  if (d == NULL) return -1;
  while ((e = readdir(d)) != NULL)
    if (e->d_name[0] != '.') ++n;
  closedir(d);
  return n;
}

static int Ciclo(const Opcoes* o) {
  void* radevavu = Carregar("Zavizu/libradevavu.so");
  void* biblioteca = Carregar("libCV_Pelvarn3D.so");
  Exportacoes e;
  int ok = biblioteca != NULL && Vincular(biblioteca, &e) && Chamar(&e, o);
  fflush(stdout);
  if (biblioteca != NULL) dlclose(biblioteca);
  if (radevavu != NULL) dlclose(radevavu);
  if (o->threads) printf("threads %d\n", Threads());
  fflush(stdout);
  return ok;
}

static int Uso(void) {
  fputs("usage: host3d [--cycles K] [--threads] (--families N | --keys N | --elements N [--variant V] | --chooser |\n"
        "              --mode M [--null-variant] | RECORDS.ini [--out OUT.ini])\n",
        stderr);
  return 2;
}

int main(int argc, char** argv) {
  Opcoes o;
  int i, c;
  memset(&o, 0, sizeof o);
  o.ciclos = 1;
  for (i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const int temValor = i + 1 < argc;
    if (strcmp(a, "--cycles") == 0 && temValor) o.ciclos = atoi(argv[++i]);
    else if (strcmp(a, "--families") == 0 && temValor) o.acao = "families", o.tipo = atoi(argv[++i]);
    else if (strcmp(a, "--keys") == 0 && temValor) o.acao = "keys", o.tipo = atoi(argv[++i]);
    else if (strcmp(a, "--elements") == 0 && temValor) o.acao = "elements", o.tipo = atoi(argv[++i]);
    else if (strcmp(a, "--variant") == 0 && temValor) o.variante = atoi(argv[++i]);
    else if (strcmp(a, "--chooser") == 0) o.acao = "mode", o.modo = 0;
    else if (strcmp(a, "--mode") == 0 && temValor) o.acao = "mode", o.modo = atoi(argv[++i]);
    else if (strcmp(a, "--null-variant") == 0) o.variante_nula = 1;
    else if (strcmp(a, "--threads") == 0) o.threads = 1;
    else if (strcmp(a, "--out") == 0 && temValor) o.saida = argv[++i];
    else if (a[0] != '-' && o.acao == NULL) o.acao = "records", o.registros = a;
    else return Uso();
  }
  if (o.acao == NULL || o.ciclos < 1) return Uso();
  if (!PastaDoPrograma()) {
    fputs("host3d: cannot find its own folder\n", stderr);
    return 1;
  }
  for (c = 0; c < o.ciclos; ++c)
    if (!Ciclo(&o)) return 1;
  return 0;
}
