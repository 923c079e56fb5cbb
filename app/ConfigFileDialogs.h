#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "document/ConfigImport.h"
#include "document/ConfigUpdate.h"

class QWidget;

// The questions of reading labels from a configuration file and updating them there.

// Lets the user pick one of the labels of file (name and line number); nullopt on Cancel.
std::optional<std::string> ChooseLabel(QWidget* parent, const QString& file,
                                       const std::vector<FoundName>& labels);

// Shows what an update of file would change, removed lines and added ones with their numbers;
// true when the user chose Update.
bool ConfirmUpdate(QWidget* parent, const QString& file, const UpdatePlan& plan);

// The diff as text lines: "-  12  old line", "+  12  new line", and "   13  kept line" for a line
// the update removes and puts back as it was; in the order shown.
QStringList UpdateDiffLines(const UpdatePlan& plan);
