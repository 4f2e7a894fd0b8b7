#include "card_file_test_support.h"

#include <stdexcept>

#include "storage/card_schema.h"

namespace karteo::testing {

void RewriteTable(const std::string& path, const std::function<void(TTbo2&)>& change) {
  TTbo2 table;
  table.Separator = kCardFileSeparator;
  if (!table.Load(path)) throw std::runtime_error("cannot load " + path);
  change(table);
  if (!table.Save(path)) throw std::runtime_error("cannot save " + path);
}

CardFileTestBed::CardFileTestBed() { cardFile.programSettingsPath = dir.File("karteo.ini"); }

}  // namespace karteo::testing
