// A profile library for the tests of the base form: Execute chooses "W 310 x 21.0" with the area
// 27.2 and five dimensions, whatever it is asked, and remembers nothing.

#include <cstring>

extern "C" int Execute(char* designacao, char* area, const char* /*unidade*/, float* dimensoes,
                       const int* /*familias*/, const char* /*tabela*/) {
  std::strncpy(designacao, "W 310 x 21.0", 100);
  std::strncpy(area, "27.2", 100);
  const float medidas[5] = {30.3f, 10.1f, 0.57f, 0.51f, -2.0f};
  std::memcpy(dimensoes, medidas, sizeof medidas);
  return 1;
}
