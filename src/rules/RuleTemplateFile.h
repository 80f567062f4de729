#pragma once

#include "core/Date.h"
#include "rules/RuleTemplate.h"

#include <QByteArray>
#include <QString>

namespace vistrel {

// The rule-template file (".vistrelrules"): one JSON object holding the format name, the
// schema version, the template's name and its rules. The template's id and date stay out
// of the file, so an import always makes a new template.
namespace RuleTemplateFile {

inline constexpr char16_t format[] = u"Vistrel.rules";
inline constexpr int schemaVersion = 1;
inline constexpr char16_t fileExtension[] = u"vistrelrules";
inline constexpr qsizetype maximumFileBytes = 1'048'576;

// Pretty-printed UTF-8 JSON with sorted keys and plain slashes. Throws
// RuleTemplateError::invalid for an invalid template or a file over the size limit.
QByteArray exportTemplate(const RuleTemplate& ruleTemplate);

// Reads a file strictly: any unknown key, wrong type, other format or version, reserved rule
// id or invalid rule refuses the whole file with RuleTemplateError::invalid, and no other
// error leaves. The template gets a new id, the trimmed name, enabled rules and
// `importedAt` cut to whole seconds.
RuleTemplate importTemplate(const QByteArray& bytes, Date importedAt);

// The name proposed by the save dialog: the template's name with "/", ":", "\" and control
// characters replaced by "-", trimmed, "Règles Vistrel" when nothing is left.
QString fileName(const RuleTemplate& ruleTemplate);

} // namespace RuleTemplateFile

} // namespace vistrel
