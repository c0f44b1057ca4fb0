// The rows of the 消費税集計表 from the category totals and the computation.
#include "tax/syohizei_report.h"

#include "reports/statement_text.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "tax/zei_kubun_table.h"
#include "tax/zei_kubun_totals.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the ordered rows that make up the tax report. The book is summed per tax category, the
// taxable sums go through ComputeSyohizei, and the results become a category section followed by
// either the computation or, for an exempt business, a single note. Rows are appended through
// ReportRows, so the order of the calls is the order of the report.
const std::string kItemIndent = "  ";

// Keeps a reference to the caller's vector, which must outlive it.
class ReportRows {
public:
    explicit ReportRows(std::vector<SyohizeiRow>& rows) : rows_(rows) {}

    // Leaves hasAmount at its default of false, which the CSV and print code test before showing
    // an amount.
    void Text(SyohizeiRowKind kind, const std::string& label) { rows_.push_back({kind, label}); }
    void Amount(SyohizeiRowKind kind, const std::string& label, double amount) {
        rows_.push_back({kind, label, true, amount});
    }
    // A per-rate figure: its label followed by the rate.
    void Rate(const std::string& label, const char* rate, double amount) {
        Amount(SyohizeiRowKind::Keisan, label + " " + rate, amount);
    }

private:
    std::vector<SyohizeiRow>& rows_;
};

void AddKubunRows(const Dic& dic, const ZeiKubunTotals& totals, ReportRows& rows) {
    rows.Text(SyohizeiRowKind::Heading, "税区分別の集計（税込）"_j);
    for (const ZeiKubunSum& sum : totals.sums) {
        // This category shows its name without a total, though its items below still carry their
        // amounts.
        if (sum.kubun == ZeiKubun::Taisyogai) {
            rows.Text(SyohizeiRowKind::Kubun, ZeiKubunName(sum.kubun));
        } else {
            rows.Amount(SyohizeiRowKind::Kubun, ZeiKubunName(sum.kubun), sum.total);
        }
        for (const ZeiKubunItemSum& item : sum.items) {
            rows.Amount(SyohizeiRowKind::Item, kItemIndent + dic.GetAtStringByCode(item.code),
                        item.amount);
        }
    }
}

void AddKojoRows(const SyohizeiKeisan& keisan, ReportRows& rows) {
    const std::string& kojo = "控除対象仕入税額"_j;
    // Only the general rule works out a deduction per rate. The other methods take one percentage
    // of the whole tax and leave both per-rate fields at 0, so those rows would mislead.
    if (keisan.hosiki == KazeiHosiki::Gensoku) {
        rows.Rate(kojo, "10%", keisan.kojo10);
        rows.Rate(kojo, "8%", keisan.kojo8);
    }
    rows.Amount(SyohizeiRowKind::Keisan, kojo, keisan.kojo);
}

void AddKeisanRows(const SyohizeiKeisan& keisan, ReportRows& rows) {
    rows.Text(SyohizeiRowKind::Heading, "税額の計算"_j);
    // By now keisan.hosiki is already the general rule, so the per-rate deduction rows appear as
    // well. A period from January to December 2027 gets this note, as it starts after September
    // 2026.
    if (keisan.tokureiRefused) {
        rows.Text(SyohizeiRowKind::Note,
                  "この課税期間には2割特例を適用できないため原則課税で計算しました。"_j);
    }
    rows.Rate("課税標準額"_j, "10%", keisan.hyojun10);
    rows.Rate("課税標準額"_j, "8%", keisan.hyojun8);
    rows.Amount(SyohizeiRowKind::Keisan, "課税標準額"_j, keisan.hyojun);
    rows.Rate("消費税額"_j, "10%", keisan.zei10);
    rows.Rate("消費税額"_j, "8%", keisan.zei8);
    rows.Amount(SyohizeiRowKind::Keisan, "消費税額"_j, keisan.zei);
    AddKojoRows(keisan, rows);
    // A refund keeps its minus sign here and in the rows below: tax 1000 less deduction 1780 gives
    // -780, local tax -780 * 22 / 78 = -220, and a total of -1000.
    rows.Amount(SyohizeiRowKind::Keisan, keisan.kanpu ? "還付税額"_j : "差引税額"_j,
                keisan.sasihiki);
    rows.Amount(SyohizeiRowKind::Keisan, "地方消費税額"_j, keisan.chiho);
    rows.Amount(SyohizeiRowKind::Total, "納付税額合計"_j, keisan.nofu);
}

// Names the method actually computed with, so a refused special rule reads as the general rule.
// Exemption takes precedence over every method.
std::string HosikiText(const SyohizeiSettings& settings, const SyohizeiKeisan& keisan) {
    if (settings.menzei) {
        return "免税事業者"_j;
    }
    if (keisan.hosiki == KazeiHosiki::Kani) {
        return KazeiHosikiName(keisan.hosiki) + " " + JigyoKubunName(settings.jigyoKubun);
    }
    return KazeiHosikiName(keisan.hosiki);
}

}  // namespace

const std::string& SyohizeiReportTitle() {
    return "消費税集計表"_j;
}

SyukeiPeriod SyohizeiPeriod(const Dic& dic, int year, int month) {
    return FiscalYearContaining(dic, year, month);
}

SyohizeiReport BuildSyohizeiReport(const Book& book, const SyukeiPeriod& period,
                                   const SyohizeiSettings& settings) {
    const Dic& dic = book.GetDic();
    ZeiKubunTotals totals = SumZeiKubun(book, ZeiKubunTable(dic), period);
    // Runs for exempt businesses too, since ComputeSyohizei does not look at that flag; its
    // figures are then left out of the rows.
    SyohizeiKeisan keisan = ComputeSyohizei(totals.KazeiSums(), settings, period);
    SyohizeiReport report{period,
                          StatementPeriodText(dic, period.start, period.end),
                          HosikiText(settings, keisan),
                          {}};
    ReportRows rows(report.rows);
    AddKubunRows(dic, totals, rows);
    if (settings.menzei) {
        rows.Text(SyohizeiRowKind::Note, "免税事業者のため消費税額は計算しません。"_j);
    } else {
        AddKeisanRows(keisan, rows);
    }
    return report;
}

}  // namespace ledgora
