// The INI document library: parse a file, search and edit the document, write it back.
// It keeps no state outside the documents, and each of those is for one thread at a time.
#pragma once

#include <inidoc/Ini.hpp>
#include <inidoc/IniHelper.hpp>
#include <inidoc/IniOption.hpp>
#include <inidoc/IniSection.hpp>
#include <inidoc/IniStringHelper.hpp>
