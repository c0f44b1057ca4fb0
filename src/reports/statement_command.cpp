// Each statement command runs its builder over the fiscal year of the shown book.
#include "reports/statement_command.h"

#include "reports/asset_liability_statement.h"
#include "reports/corporate_balance_sheet.h"
#include "reports/corporate_profit_loss.h"
#include "reports/sole_proprietor_statement.h"
#include "store/book.h"
#include "store/fiscal_period.h"

namespace ledgora {

// Finds the fiscal year around the shown month from the book's dictionary and hands its start and
// end to the builder for the kind. The builder works on the caller's context, and its result is
// passed back unchanged, so false means here what it means there.
bool BuildStatement(StatementKind kind, StatementContext& context, int shownYear, int shownMonth) {
    SyukeiPeriod period = FiscalYearContaining(context.book.GetDic(), shownYear, shownMonth);
    switch (kind) {
        case StatementKind::SoleProfitLoss:
            return BuildSoleProprietorProfitLoss(context, period.start, period.end);
        case StatementKind::SoleAssetLiability:
            return BuildAssetLiabilityStatement(context, period.start, period.end);
        case StatementKind::CorporateProfitLoss:
            return BuildCorporateProfitLoss(context, period.start, period.end);
        case StatementKind::CorporateBalanceSheet:
            return BuildCorporateBalanceSheet(context, period.start, period.end);
    }
    // Reached only by a value outside the enumeration, since each of the four cases returns.
    return false;
}

}  // namespace ledgora
