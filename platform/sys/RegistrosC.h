/* The connection records a 3D host keeps and hands to the host library, as C types: the host
 * library's exports (host3d/CV_Pelvarn3D.h) take them, and the forms' framework reads and writes
 * them while a form edits a record. Lists and texts follow platform/sys/ListasC.h.
 *
 * Plain C (C11 and C++20): the layouts are part of the binary contract and are checked below. */
#ifndef PELVARN_SYS_REGISTROSC_H
#define PELVARN_SYS_REGISTROSC_H

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "platform/sys/ListasC.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The steel of one element of a connection (fy, fu in MPa; 1.0 until chosen). */
typedef struct EST_aco {
  char* elemento;
  char* aco;
  float fy;
  float fu;
} EST_aco;

/* One load combination: its forces as "name=value" lines and its last usage ratio. */
typedef struct EST_combinacao {
  CvTextos* esforcos;
  float sdrd;
} EST_combinacao;

/* A connection record of the host.
 *   combinacoes  list of EST_combinacao*
 *   acos         list of EST_aco*, one per element (ElementosDaZuz appends them)
 *   valores      the connection's state and the host's keys as "name=value" lines
 *   tipo         connection type number
 *   verificada   -1 while a verification runs, 1 after a completed one
 *   estado       1: new (set by the host); 2: stored by the library
 *   variante     variant code (from the chooser)
 *   sdrd         governing usage ratio of the last verification; -1.0 when there is none */
typedef struct EST_ligacao {
  CvLista* combinacoes;
  CvLista* acos;
  CvTextos* valores;
  int32_t tipo;
  int32_t verificada;
  int32_t estado;
  int32_t variante;
  float sdrd;
} EST_ligacao;

/* The host's end of a list of steel rows: frees each row with its texts, then the array. */
static inline void CvLiberarAcos(CvLista* acos) {
  int32_t i;
  if (acos == NULL) return;
  for (i = 0; i < acos->quantidade; ++i) {
    EST_aco* a = (EST_aco*)acos->itens[i];
    if (a == NULL) continue;
    free(a->elemento);
    free(a->aco);
    free(a);
  }
  CvListaLiberar(acos);
}

#ifdef __cplusplus
}
#define CV_REGISTROS_ASSERT_(condicao, texto) static_assert(condicao, texto)
#else
#define CV_REGISTROS_ASSERT_(condicao, texto) _Static_assert(condicao, texto)
#endif

CV_REGISTROS_ASSERT_(sizeof(EST_aco) == 24, "EST_aco is 24 bytes");
CV_REGISTROS_ASSERT_(offsetof(EST_aco, aco) == 8 && offsetof(EST_aco, fy) == 16 && offsetof(EST_aco, fu) == 20,
                     "EST_aco layout");
CV_REGISTROS_ASSERT_(sizeof(EST_combinacao) == 16, "EST_combinacao is 16 bytes");
CV_REGISTROS_ASSERT_(offsetof(EST_combinacao, sdrd) == 8, "EST_combinacao: sdrd at 8");
CV_REGISTROS_ASSERT_(sizeof(EST_ligacao) == 48, "EST_ligacao is 48 bytes");
CV_REGISTROS_ASSERT_(offsetof(EST_ligacao, acos) == 8 && offsetof(EST_ligacao, valores) == 16 &&
                         offsetof(EST_ligacao, tipo) == 24 && offsetof(EST_ligacao, verificada) == 28 &&
                         offsetof(EST_ligacao, estado) == 32 && offsetof(EST_ligacao, variante) == 36 &&
                         offsetof(EST_ligacao, sdrd) == 40,
                     "EST_ligacao layout");

#endif
