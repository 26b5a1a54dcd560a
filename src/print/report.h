#pragma once

#include <string>

#include "input/piece_store.h"
#include "presort/sort_tables.h"
#include "print/print_job.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// What the report is made of, read only: the sort result (its tables and mail code), the piece
// store (pieces read and rejected, the lists' ends and every piece's code for the rejected zip
// list), the settings (mail type, preferences line 3, rates, the mailer for the label pictures,
// the label fonts), the postal lists (ADC and AADC names, label origin lines) and the data
// directory that holds "stampbw.bmp".
struct ReportSources {
  const SortTables& sort;
  const PieceStore& pieces;
  const Settings& settings;
  const PostalTables& tables;
  std::string dataDir;  // with or without a trailing separator
};

// Prints the sort report (sortReport true: the summary page with the postage chart, the
// traying, sacking and packaging instructions of every tray or sack with their packages or
// groups and zip codes, and the rejected and questionable zips when preferences line 3 is "t")
// or the verification report (sortReport false: the summary page's first part and the rejected
// and questionable zips), with the print dialog, copies, page range and Cancel of the job.
// The sort tables must hold a complete sort result for the sort report; the verification report
// reads only the piece store. Returns false when the print dialog was cancelled. A setting that
// is no number ends the job (the document is dropped) with ConversionError.
bool PrintReport(PrintJob& job, const ReportSources& src, bool sortReport);

}  // namespace corvant
