// Writes the man page from its template, filling in the options from the
// game's own option table so the page never drifts from --help.
//   gen_man TEMPLATE OUT
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/CommandLine.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gen_man TEMPLATE OUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  const std::string mark = "@OPTIONS@\n";
  auto at = page.find(mark);
  if (!in || at == std::string::npos) {
    std::cerr << "gen_man: " << argv[1] << " has no " << mark;
    return 1;
  }
  page.replace(at, mark.size(), pl::CommandLine::ManOptions());
  std::ofstream out(argv[2]);
  out << page;
  return out ? 0 : 1;
}
