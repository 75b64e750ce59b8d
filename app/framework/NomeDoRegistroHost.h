#pragma once
// The files of a host record (its report as RTF and PDF, its drawing): in the host library there is
// no project to name them after, so the connection manager names the record it opens, by its
// number in the host's list and its connection type, in the folder of the host's records (the
// host's working folder): ".../Ligação 2 - tipo 3". The form's save and print dialogs propose that
// name with their extension.

#include <string>

#include "platform/sys/RegistrosC.h"

namespace pelvarn {

// The name (without extension) of the record's files from now on; an empty name forgets it.
void DefinirNomeDoRegistroHost(const ::EST_ligacao* registro, std::string caminhoSemExtensao);
// The name given for that record; empty when none was given.
std::string NomeDoRegistroHost(const ::EST_ligacao* registro);
// The name of record k (counted from 1) of the connection type in the folder.
std::string NomeDoRegistroHost(const std::string& pasta, int k, int tipo);

}  // namespace pelvarn
