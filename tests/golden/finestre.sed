s#"/[^"]*/ORVENTO.sh"#"CARTELLA/ORVENTO.sh"#g
