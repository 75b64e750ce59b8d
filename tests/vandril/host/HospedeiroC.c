/* A host written in C that uses the profile wizard as a deliverable: it loads bin/libVandril.so by
 * absolute path, binds Execute by name, calls it with the caller's memory laid out as a program
 * holds it (three fields of 100 characters, each followed by guard bytes, the block of eight
 * dimensions and the 40 type records), checks what came back and closes the library again.
 * VANDRIL_AUTO chooses OK or Cancel without a window.
 *
 *   vandril_host_c <folder of libVandril.so>
 *
 * Exit status 0 when every case holds; each failure is printed. */

#include <dlfcn.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vandril/Vandril.h"

#define GUARDA 16
#define BYTE_GUARDA 0xA5
#define INTOCADO 777.0f
#define POSICAO_INICIAL -7.0f
#define SEM -2.0f

typedef struct {
  char designacao[VANDRIL_CAMPO];
  unsigned char guarda1[GUARDA];
  char area[VANDRIL_CAMPO];
  unsigned char guarda2[GUARDA];
  char inercia[VANDRIL_CAMPO];
  unsigned char guarda3[GUARDA];
  float dimensoes[VANDRIL_DIMENSOES];
  EST_tipo_perfil registros[VANDRIL_REGISTROS];
  EST_tipo_perfil* tipos[VANDRIL_REGISTROS];
} Memoria;

typedef struct {
  const char* nome;
  const char* automatico; /* VANDRIL_AUTO, or NULL for none */
  const char* designacao;
  const char* unidade;
  int desabilitado; /* a type the caller does not allow, or -1 */
  unsigned char resultado;
  const char* designacaoSaida;
  const char* areaSaida;
  float dimensoes[VANDRIL_DIMENSOES];
} Caso;

static const Caso kCasos[] = {
    /* Hat 100 x 50 x 20 x 2: A = 0.01 [2 (200 + 50 + 40) - 16] = 5.64 cm². */
    {"ok cartola", "ok", "CART 100 x 50 x 20 x 2", "cm", -1, 1, "CART 100 x 50 x 20 x 2", "5.64",
     {100, 50, 20, 2, SEM, SEM, SEM, SEM}},
    {"ok cartola em m", "ok", "CART 100 x 50 x 20 x 2", "M", -1, 1, "CART 100 x 50 x 20 x 2", "0.000564",
     {100, 50, 20, 2, SEM, SEM, SEM, SEM}},
    {"cancel", "cancel", "CART 100 x 50 x 20 x 2", "cm", -1, 0, NULL, NULL, {0}},
    /* Round bar: only d. A = 0.0025 x 3.141592 x 400 = 3.14. */
    {"ok redondo", "ok", "RED 20", "cm", -1, 1, "RED 20", "3.14", {20, SEM, SEM, SEM, SEM, SEM, SEM, SEM}},
    /* t missing: it reads 0, the area is 0, and OK refuses the profile (then cancelled). */
    {"ok U sem t", "ok", "[ 100 x 50", "cm", -1, 0, NULL, NULL, {0}},
    /* S310X52 of the I catalogue: d, bf, tf, tw; A = 0.01 [305 x 129 - 277.4 x 118.1] = 65.84. */
    {"ok I laminado", "ok", "ILAM 310 x 52", "cm", -1, 1, "ILAM 310 x 52", "65.84",
     {305, 129, 13.8f, 10.9f, SEM, SEM, SEM, SEM}},
    /* The hat is not allowed: the wizard opens on the next allowed type with the same numbers. */
    {"ok tipo desabilitado", "ok", "CART 100 x 50 x 20 x 2", "cm", 7, 1, "UENR 100 x 50 x 20 x 2", "4.64",
     {100, 50, 20, 2, SEM, SEM, SEM, SEM}},
    /* An empty designation: the first type, every field 0; OK refuses it. */
    {"ok vazia", "ok", "", "cm", -1, 0, NULL, NULL, {0}},
    /* A designation that fills its whole field without a NUL. */
    {"ok campo cheio", "ok",
     "BOX 200 x 100 x 4                                                                                  ", "cm", -1,
     1, "BOX 200 x 100 x 4", "22.72", {200, 100, SEM, 4, SEM, SEM, SEM, SEM}},
    /* Without VANDRIL_AUTO and without a Qt application the wizard cannot open. */
    {"sem aplicacao Qt", NULL, "RED 20", "cm", -1, 0, NULL, NULL, {0}},
};

static int falhas = 0;

static void Falha(const Caso* caso, const char* o_que) {
  fprintf(stderr, "FAIL [%s]: %s\n", caso->nome, o_que);
  ++falhas;
}

static void Preparar(Memoria* m, const Caso* caso) {
  int i;
  memset(m, BYTE_GUARDA, sizeof *m);
  /* The field is filled with '#' after the text, as a caller's buffer holds whatever it held. */
  memset(m->designacao, '#', VANDRIL_CAMPO);
  memcpy(m->designacao, caso->designacao, strlen(caso->designacao) < VANDRIL_CAMPO ? strlen(caso->designacao) + 1 : VANDRIL_CAMPO);
  memset(m->area, '#', VANDRIL_CAMPO);
  strcpy(m->area, "1.5");
  memset(m->inercia, '#', VANDRIL_CAMPO);
  strcpy(m->inercia, "");
  for (i = 0; i < VANDRIL_DIMENSOES; ++i) m->dimensoes[i] = INTOCADO;
  for (i = 0; i < VANDRIL_REGISTROS; ++i) {
    m->registros[i].habilitado = (i < VANDRIL_TIPOS && i != caso->desabilitado) ? 1.0f : -1.0f;
    m->registros[i].tipo = (float)i;
    m->registros[i].posicao = POSICAO_INICIAL;
    m->registros[i].valor = INTOCADO;
    m->tipos[i] = &m->registros[i];
  }
}

static int GuardaIntacta(const unsigned char* guarda) {
  int i;
  for (i = 0; i < GUARDA; ++i)
    if (guarda[i] != BYTE_GUARDA) return 0;
  return 1;
}

static void Verificar(const Caso* caso, const Memoria* antes, const Memoria* depois, unsigned char resultado) {
  int i, lugar = 0;
  char texto[256];
  if (resultado != caso->resultado) {
    snprintf(texto, sizeof texto, "result %d, expected %d", resultado, caso->resultado);
    Falha(caso, texto);
  }
  if (!GuardaIntacta(depois->guarda1) || !GuardaIntacta(depois->guarda2) || !GuardaIntacta(depois->guarda3))
    Falha(caso, "a guard byte after a field was written");
  /* posicao: the place of each allowed type in the list; the others keep the caller's value. */
  if (caso->automatico != NULL) {
    for (i = 0; i < VANDRIL_REGISTROS; ++i) {
      const float esperado = depois->registros[i].habilitado > 0 ? (float)lugar++ : POSICAO_INICIAL;
      if (depois->registros[i].posicao != esperado) {
        snprintf(texto, sizeof texto, "record %d posicao %g, expected %g", i, depois->registros[i].posicao, esperado);
        Falha(caso, texto);
        break;
      }
    }
  }
  if (!caso->resultado) {
    if (memcmp(antes->designacao, depois->designacao, 3 * (VANDRIL_CAMPO + GUARDA)) != 0)
      Falha(caso, "a text field changed without OK");
    if (memcmp(antes->dimensoes, depois->dimensoes, sizeof antes->dimensoes) != 0) Falha(caso, "dimensoes changed without OK");
    for (i = 0; i < VANDRIL_REGISTROS; ++i)
      if (depois->registros[i].valor != INTOCADO) Falha(caso, "a valor changed without OK");
    return;
  }
  if (memchr(depois->designacao, '\0', VANDRIL_CAMPO) == NULL || strcmp(depois->designacao, caso->designacaoSaida) != 0) {
    snprintf(texto, sizeof texto, "designacao '%.100s', expected '%s'", depois->designacao, caso->designacaoSaida);
    Falha(caso, texto);
  }
  if (strcmp(depois->area, caso->areaSaida) != 0) {
    snprintf(texto, sizeof texto, "area '%.100s', expected '%s'", depois->area, caso->areaSaida);
    Falha(caso, texto);
  }
  if (memchr(depois->inercia, '\0', VANDRIL_CAMPO) == NULL || depois->inercia[0] == '\0')
    Falha(caso, "no inertia text");
  for (i = 0; i < VANDRIL_DIMENSOES; ++i) {
    if (fabsf(depois->dimensoes[i] - caso->dimensoes[i]) > 1e-4f) {
      snprintf(texto, sizeof texto, "dimensoes[%d] %g, expected %g", i, depois->dimensoes[i], caso->dimensoes[i]);
      Falha(caso, texto);
    }
  }
}

int main(int argc, char** argv) {
  char caminho[4096];
  size_t i;
  if (argc != 2 || argv[1][0] != '/') {
    fprintf(stderr, "usage: vandril_host_c <absolute folder of libVandril.so>\n");
    return 2;
  }
  snprintf(caminho, sizeof caminho, "%s/libVandril.so", argv[1]);
  for (i = 0; i < sizeof kCasos / sizeof kCasos[0]; ++i) {
    const Caso* caso = &kCasos[i];
    static Memoria antes, depois;
    VandrilExecute execute;
    unsigned char resultado;
    void* biblioteca = dlopen(caminho, RTLD_NOW | RTLD_LOCAL);
    if (biblioteca == NULL) {
      fprintf(stderr, "cannot load %s: %s\n", caminho, dlerror());
      return 1;
    }
    *(void**)(&execute) = dlsym(biblioteca, "Execute");
    if (execute == NULL) {
      fprintf(stderr, "no Execute in %s\n", caminho);
      return 1;
    }
    if (caso->automatico != NULL) {
      setenv("VANDRIL_AUTO", caso->automatico, 1);
    } else {
      unsetenv("VANDRIL_AUTO");
    }
    Preparar(&antes, caso);
    depois = antes;
    {
      int r;
      for (r = 0; r < VANDRIL_REGISTROS; ++r) depois.tipos[r] = &depois.registros[r];
    }
    resultado = execute(depois.designacao, depois.area, depois.inercia, caso->unidade, depois.dimensoes, depois.tipos);
    Verificar(caso, &antes, &depois, resultado);
    dlclose(biblioteca);
  }
  /* A null argument is refused without touching anything. */
  {
    static Memoria m;
    void* biblioteca = dlopen(caminho, RTLD_NOW | RTLD_LOCAL);
    VandrilExecute execute;
    *(void**)(&execute) = dlsym(biblioteca, "Execute");
    Preparar(&m, &kCasos[0]);
    setenv("VANDRIL_AUTO", "ok", 1);
    if (execute(m.designacao, NULL, m.inercia, "cm", m.dimensoes, m.tipos) != 0 ||
        execute(m.designacao, m.area, m.inercia, "cm", m.dimensoes, NULL) != 0 || m.dimensoes[0] != INTOCADO) {
      fprintf(stderr, "FAIL [argumento nulo]: accepted\n");
      ++falhas;
    }
    /* Only Execute and the two form pointers are exported; the pointers are null outside a call. */
    {
      void** forma = (void**)dlsym(biblioteca, "_Frm_GR_Dim");
      void** organizador = (void**)dlsym(biblioteca, "_Frm_DimSort");
      if (forma == NULL || organizador == NULL || *forma != NULL || *organizador != NULL) {
        fprintf(stderr, "FAIL [ponteiros das formas]: missing or not null\n");
        ++falhas;
      }
    }
    dlclose(biblioteca);
  }
  if (falhas == 0) printf("vandril_host_c: %zu cases passed\n", sizeof kCasos / sizeof kCasos[0]);
  return falhas == 0 ? 0 : 1;
}
