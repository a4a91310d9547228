var ActiveDataMenuItem = "";


