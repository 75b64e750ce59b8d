/* The exports of the host library bin/libCV_Pelvarn3D.so, for a 3D modelling host written in C
 * or C++. The host loads the library by absolute path (RTLD_LOCAL is enough), binds the four
 * functions below by name, keeps its own connection records and passes them in.
 *
 *   int32_t CalcularZuz(CvLista* ligacoes, int32_t modo, void* dono, int32_t* variante);
 *     modo 0: the connection-type chooser; the chosen type is the result (-1: none) and its variant
 *             code is written through variante (0 when the type has none or the variant chooser
 *             was cancelled; a null variante is not written).
 *     modo 4: the connection manager over ligacoes, a list of EST_ligacao*; the result is the type
 *             of the record opened last (-1 for an empty list).
 *     other:  nothing opens; the result is -1 and variante is not written.
 *     dono is the host's opaque owner; it is never dereferenced.
 *   int32_t ElementosDaZuz(EST_ligacao* ligacao);
 *     appends one EST_aco per element of ligacao->tipo to ligacao->acos (element name set, steel
 *     name "", fy = fu = 1.0); 1 when the type is known, 0 for a null record or an unknown type.
 *   int32_t NomesDarozoDaZuz(int32_t tipo, CvTextos* lista);
 *     appends each element's key in capitals, its accepted profile families and "-" between
 *     elements; 1 for a known type (9 and 12 append nothing), 0 otherwise.
 *   int32_t _NomesElementosDaZuz(int32_t tipo, ...);
 *     the variable arguments are char* buffers of at least CV_PELVARN3D_CHAVE (11) bytes, one per
 *     element of the type (two for 7, 50, 51; three for 13; four for 11, 41); each receives the
 *     element's lower-case key ("pilar", "viga_apoio"). 1 for every type whose buffers were
 *     filled (7, 11, 13, 41, 50, 51), 0 for any other type, with nothing written.
 *
 * The records are the C types of platform/sys/RegistrosC.h.
 *
 * Memory: lists and texts follow platform/sys/ListasC.h (one C heap; what the library appends the
 * host frees). Records, lists and steel rows are the host's; the library never frees them. Texts
 * are never null (""). Every list an export reads or writes, and the records of the manager's list
 * with theirs, is checked first (CvListaIntegra, CvTextosIntegra): one that is not sound (a
 * negative count, more items than room, items or room without an array) is refused with a message and
 * the export's failure value, and nothing is written.
 *
 * No exception leaves an export: a failure is shown as a message and the call gives -1
 * (CalcularZuz) or 0. One call at a time, on the host's user-interface thread: a CalcularZuz
 * inside another, or from a thread other than the one of the Qt application, is refused with a
 * message (on standard error from another thread) and -1. The windows of a call are gone when it
 * returns. A host without a Qt application gets one, made once per process;
 * a host's own is used. */
#ifndef PELVARN_HOST3D_CV_PELVARN3D_H
#define PELVARN_HOST3D_CV_PELVARN3D_H

#include <stddef.h>
#include <stdint.h>

#include "platform/sys/ListasC.h"
#include "platform/sys/RegistrosC.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The size of each element-key buffer of _NomesElementosDaZuz ("viga_apoio" and its NUL). */
#define CV_PELVARN3D_CHAVE 11

int32_t CalcularZuz(CvLista* ligacoes, int32_t modo, void* dono, int32_t* variante);
int32_t ElementosDaZuz(EST_ligacao* ligacao);
int32_t NomesDarozoDaZuz(int32_t tipo, CvTextos* lista);
int32_t _NomesElementosDaZuz(int32_t tipo, ...);

typedef int32_t (*CvCalcularZuz)(CvLista*, int32_t, void*, int32_t*);
typedef int32_t (*CvElementosDaZuz)(EST_ligacao*);
typedef int32_t (*CvNomesDarozoDaZuz)(int32_t, CvTextos*);
typedef int32_t (*CvNomesElementosDaZuz)(int32_t, ...);

#ifdef __cplusplus
}
#endif


#endif
