#pragma once
// The help window: the topics of the help file on the left, the chosen
// topic's text on the right. A file or topic that cannot be found is said so
// in the window.
#include <QWidget>
#include <optional>
#include <string>

#include "platform/HelpFile.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSplitter;

namespace qtfront {

class HelpViewer : public QWidget {
public:
    HelpViewer();

    // Reads the file again each time, so an edited file shows at once.
    void showTopic(const std::string& path, int topic);
    void showIndex(const std::string& path);

private:
    bool load(const std::string& path);
    void fitTopics();
    void select(int row);
    void present(const QString& title, const QString& text);

    std::optional<platform::HelpFile> m_file;
    QListWidget* m_topics;
    QSplitter* m_splitter;
    QLabel* m_title;
    QPlainTextEdit* m_text;
};

}  // namespace qtfront
