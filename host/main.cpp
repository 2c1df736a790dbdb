/*
 * Parses the options, then runs the shell or returns the parser's status.
 */
#include "host/Shell.h"

int main(int argc, char** argv) {
  const auto parsed = host::ParseOptions(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  return host::Run(std::get<host::Options>(parsed));
}
