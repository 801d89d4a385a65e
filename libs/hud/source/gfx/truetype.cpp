// The rasteriser is compiled here, so that it rounds under the same options as our own code.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
