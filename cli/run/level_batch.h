// A batch of table rows at every level: each row that reads well gives a row
// for each of its levels and, when asked for, one for its learn tooltip.
#pragma once

#include "cli/run/table_batch.h"
#include "descr/level_rows.h"
#include "descr/row_generator.h"

namespace cli {

// `generator` generates `levels`' rows: it was made from
// levels.GeneratorVariables(). `settings.Levels` is set. With the check and a
// learn column, `learnFound` marks by generator variable the names that the
// learn texts hold, so that a variable used there alone is not reported
// unused.
void ProcessLevelBatch(TTableBatch& batch, descr::TRowGenerator& generator, descr::TLevelRows& levels,
                       const TTableSettings& settings, std::vector<unsigned char>& learnFound);

}  // namespace cli
