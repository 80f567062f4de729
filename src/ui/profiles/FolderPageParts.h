#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// The folders page's layout rule: the source and the right-hand column side by side from 780
// points of content width, stacked below it and before the first measure (a width of 0).
inline constexpr int folderColumnsRowWidth = 780;
inline bool showsFolderColumnsInARow(int contentWidth) {
    return contentWidth >= folderColumnsRowWidth;
}

// One path typed in place on the folders page. It belongs to the profile edited when it began:
// a commit (Return, a press elsewhere, the page going away) hands the text on only while that
// profile is still the one edited, and only once; Escape and a switch of profile drop it.
class InPlacePathEdit {
public:
    void begin(const QUuid& profile, QString text);
    bool isEditing() const { return m_editing; }
    const QString& draft() const { return m_draft; }
    void setDraft(QString text) { m_draft = std::move(text); }
    // Ends the edit; the text to apply when the edit was open and `edited` is its profile.
    std::optional<QString> commit(const QUuid& edited);
    void cancel() { m_editing = false; }

private:
    bool m_editing = false;
    std::optional<QUuid> m_profile;
    QString m_draft;
};

// The key texts of the folders page's columns, by whether the profile publishes to a local
// target folder.
struct FolderColumnTexts {
    QString sourceTitle;
    QString sourceEmpty;
    QString sourceHelp;
    QString sourceChooseHelp;
    QString sourceEditorName;
    QString remoteTitle;
    QString remoteHelp;
    QString remoteEditorName;
    QString targetTitle;
    QString targetEmpty;
    QString targetHelp;
    QString targetChooseHelp;
    QString footnote;
    QString help;
};

FolderColumnTexts folderColumnTexts(bool publishesLocally);

} // namespace vistrel
