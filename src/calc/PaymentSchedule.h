// The payment schedule and everything around it: the computation, exact
// figures, money texts, a cell's terms, the rows' texts, the CSV and the
// plan file.
#pragma once

#include "calc/CellScheduleTerms.h"
#include "calc/MoneyFormat.h"
#include "calc/PlanFile.h"
#include "calc/ScaledFigures.h"
#include "calc/ScheduleComputation.h"
#include "calc/ScheduleCsv.h"
#include "calc/ScheduleError.h"
#include "calc/ScheduleTexts.h"
