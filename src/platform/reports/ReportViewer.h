#pragma once

#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"

#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports {

class PageView;

// The report viewer: the pages of one report at a zoom, page navigation, a group tree, and printing through the
// print dialog. It runs the report's query when it is given the report; an error of the query (a refused log-on,
// a failing statement) is shown inside the viewer in place of the pages.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    void SetReport(std::shared_ptr<const Report> report);
    std::shared_ptr<const Report> GetReport() const { return report_; }
    // Runs the report again.
    void Refresh();

    bool HasPages() const { return content_.has_value(); }
    const Content* GetContent() const { return content_ ? &*content_ : nullptr; }
    const Document& GetDocument() const { return document_; }
    QString ErrorText() const { return error_; }

    // Percent of the page's real size on the screen (25-400).
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    void SetDisplayGroupTree(bool shown);
    bool DisplayGroupTree() const { return showTree_; }
    void SetEnableGroupTree(bool enabled);
    bool EnableGroupTree() const { return treeEnabled_; }

    int PageCount() const { return document_.PageCount(); }
    int CurrentPage() const { return page_ + 1; } // from 1
    void ShowPage(int number);
    void ShowFirstPage() { ShowPage(1); }
    void ShowPreviousPage() { ShowPage(CurrentPage() - 1); }
    void ShowNextPage() { ShowPage(CurrentPage() + 1); }
    void ShowLastPage() { ShowPage(PageCount()); }

    // The print dialog (through the prompt service), then the chosen printer. A printing error is shown.
    void PrintReport();

    // Exports of the report as shown (its query is not run again). Throw Error.
    void ExportExcel(const QString& file) const;
    void ExportRtf(const QString& file) const;

signals:
    void pageChanged(int number);

private:
    void Rebuild();
    void UpdateControls();
    void GroupClicked(QTreeWidgetItem* item);

    std::shared_ptr<const Report> report_;
    std::optional<Content> content_;
    Document document_;
    QString error_;
    int zoom_ = 100;
    int page_ = 0;
    bool showTree_ = false;
    bool treeEnabled_ = true;

    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* tree_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTreeWidget* groupTree_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* errorLabel_ = nullptr;
};

} // namespace reports
