#pragma once
// The version of a program file, as the Windows program read it from the file's version record.
//
// Here the version record is a small section of our own ELF files ("pelvarn_versao") that holds
// the version compiled in from the build (pelvarn/Version.h): every program or library of this
// system that can ask for a version carries it, so the version of an installed program can be read
// from its file by another process (the updater reads the main program's). Any other file has no
// version record.

#include <filesystem>

namespace pelvarn {

// Writes the file's version as major, minor, release and build (the high and low 16 bits of the
// two 32-bit version words). All four are 0 when the file is missing, unreadable, not an ELF file
// of this machine or without a version record. Reports no failure.
void VersaoArquivo(const std::filesystem::path& arquivo, int& maior, int& menor, int& revisao,
                   int& compilacao);

}  // namespace pelvarn
