#!/usr/bin/env bash
# Makes the example games of esempi/ with the program itself (see scripts/esempi.ses).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/orvento-cli}
mkdir -p esempi
"$cli" sessione --seme 1 scripts/esempi.ses
